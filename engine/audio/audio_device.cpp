#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <unordered_map>

#include "engine/audio/gain_ramp.h"
#include "engine/core/log.h"

namespace engine::audio_device {
namespace {

constexpr int kChannels = 32;
constexpr float kRampSeconds = 0.02f;  // a full-scale volume change takes this long

struct Voice {
  std::atomic<float> target{1};
  float current = 1;  // audio thread only while the channel plays
  bool used = false;  // main thread
};

struct Device {
  bool open = false;
  unsigned generation = 0;
  int frequency = 0;
  int channels = 0;
  float maxStep = 1;
  std::array<Voice, kChannels> voices;
  std::unordered_map<std::string, Mix_Chunk*> chunks;
};

Device& D() {
  static Device d;
  return d;
}

void GainEffect(int, void* stream, int len, void* udata) {
  auto* v = static_cast<Voice*>(udata);
  Device& d = D();
  const int frames = len / static_cast<int>(sizeof(std::int16_t)) / d.channels;
  ApplyGainRamp(static_cast<std::int16_t*>(stream), frames, d.channels, &v->current,
                v->target.load(std::memory_order_relaxed), d.maxStep);
}

bool Valid(int ch) { return D().open && ch >= 0 && ch < kChannels; }

}  // namespace

bool Open(std::string* error) {
  Device& d = D();
  if (d.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    if (error) *error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&d.frequency, &format, &d.channels);
  if (format != AUDIO_S16SYS || d.channels <= 0) {
    if (error) *error = "the device did not take 16-bit samples";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  d.maxStep = 1.0f / (kRampSeconds * static_cast<float>(d.frequency));
  d.open = true;
  ++d.generation;
  for (auto& v : d.voices) v.used = false;
  return true;
}

void Close() {
  Device& d = D();
  if (!d.open) return;
  Mix_HaltChannel(-1);
  for (int ch = 0; ch < kChannels; ++ch) Mix_UnregisterAllEffects(ch);
  for (auto& [file, chunk] : d.chunks) Mix_FreeChunk(chunk);
  d.chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  d.open = false;
  ++d.generation;
}

bool IsOpen() { return D().open; }
unsigned Generation() { return D().generation; }

int Play(const std::string& file, bool loop, float volume) {
  Device& d = D();
  if (!d.open) return -1;
  Mix_Chunk* chunk = nullptr;
  if (auto it = d.chunks.find(file); it != d.chunks.end()) {
    chunk = it->second;
  } else {
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
      Log::Error("[AudioSystem] cannot decode '" + file + "': " + Mix_GetError());
      return -1;
    }
    d.chunks[file] = chunk;
  }
  int ch = 0;
  while (ch < kChannels && (d.voices[ch].used || Mix_Playing(ch))) ++ch;
  if (ch == kChannels) {
    Log::Warning("[AudioSystem] every channel is busy; '" + file + "' is not heard");
    return -1;
  }
  Voice& v = d.voices[ch];
  v.target.store(volume);
  v.current = volume;
  v.used = true;
  Mix_Volume(ch, MIX_MAX_VOLUME);
  Mix_RegisterEffect(ch, GainEffect, nullptr, &v);
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    Log::Error(std::string("[AudioSystem] cannot play '") + file + "': " + Mix_GetError());
    Mix_UnregisterAllEffects(ch);
    v.used = false;
    return -1;
  }
  return ch;
}

void Stop(int ch) {
  if (!Valid(ch)) return;
  Mix_HaltChannel(ch);
  Mix_UnregisterAllEffects(ch);
  D().voices[ch].used = false;
}

void Pause(int ch) {
  if (Valid(ch)) Mix_Pause(ch);
}
void Resume(int ch) {
  if (Valid(ch)) Mix_Resume(ch);
}
bool Playing(int ch) { return Valid(ch) && Mix_Playing(ch) != 0; }

void SetVolume(int ch, float volume) {
  if (Valid(ch)) D().voices[ch].target.store(volume, std::memory_order_relaxed);
}

}  // namespace engine::audio_device
