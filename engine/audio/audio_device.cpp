/*
 * Plays sounds on a fixed set of SDL_mixer channels and owns the decoded chunks. A preloaded file
 * is decoded by a worker in `loading` and moves to `chunks` when first played; any other is
 * decoded on the spot by Play. Play reserves a channel until Stop gives it back, and while it
 * sounds the mixer's audio thread runs GainEffect over its buffers to ramp the volume. All state
 * sits in one Device, and playback and preload calls do nothing while it is closed.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <future>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/gain_ramp.h"
#include "engine/core/log.h"

namespace engine::audio_device {
namespace {

constexpr int kChannels = 32;
constexpr float kRampSeconds = 0.02f;  // a full-scale volume change takes this long

struct Voice {
  // Atomic because SetVolume writes it while the audio thread reads it. Relaxed order is enough
  // there, since no other data is handed over with it.
  std::atomic<float> target{1};
  float current = 1;  // audio thread only while the channel plays
  // Stays set when a sound ends by itself, until Stop, so the channel is not given away while its
  // holder may still use the number.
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
  // Decoding on worker threads (Preload), taken into `chunks` when first played.
  std::unordered_map<std::string, std::shared_future<Mix_Chunk*>> loading;
};

Device& D() {
  static Device d;
  return d;
}

// Runs on the audio thread. len counts bytes: 4096 bytes of 16-bit stereo are 1024 frames. The
// division holds because Open accepts no other sample format.
void GainEffect(int, void* stream, int len, void* udata) {
  auto* v = static_cast<Voice*>(udata);
  Device& d = D();
  const int frames = len / static_cast<int>(sizeof(std::int16_t)) / d.channels;
  ApplyGainRamp(static_cast<std::int16_t*>(stream), frames, d.channels, &v->current,
                v->target.load(std::memory_order_relaxed), d.maxStep);
}

bool Valid(int ch) { return D().open && ch >= 0 && ch < kChannels; }

// The decoded clip: made already, made by a worker (waiting for it if need be), or decoded now.
Mix_Chunk* Chunk(const std::string& file) {
  Device& d = D();
  if (auto it = d.chunks.find(file); it != d.chunks.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto it = d.loading.find(file); it != d.loading.end()) {
    // Blocks until the worker is done. The entry is erased whatever the result, so a chunk has one
    // owner and a failed job is not asked again.
    chunk = it->second.get();
    d.loading.erase(it);
  }
  if (!chunk) chunk = Mix_LoadWAV(file.c_str());  // also where a failed worker's reason is heard
  if (!chunk) {
    Log::Error("[AudioSystem] cannot decode '" + file + "': " + Mix_GetError());
    return nullptr;
  }
  d.chunks[file] = chunk;
  return chunk;
}

// Waits for each worker, so none is still decoding when Close shuts the mixer, and frees results
// that were never taken into `chunks`.
void FinishLoading() {
  for (auto& [file, job] : D().loading)
    if (Mix_Chunk* chunk = job.get()) Mix_FreeChunk(chunk);
  D().loading.clear();
}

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
  // The device may settle on another rate or channel count than requested, so the real values are
  // read back for the ramp and the frame count.
  Mix_QuerySpec(&d.frequency, &format, &d.channels);
  if (format != AUDIO_S16SYS || d.channels <= 0) {
    if (error) *error = "the device did not take 16-bit samples";
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  // At 44100 Hz this is 1/882: going from 0 to 1 takes 882 frames, and a change of one half takes
  // 10 ms.
  d.maxStep = 1.0f / (kRampSeconds * static_cast<float>(d.frequency));
  d.open = true;
  ++d.generation;
  for (auto& v : d.voices) v.used = false;
  return true;
}

void Close() {
  Device& d = D();
  if (!d.open) return;
  // Channels are halted and effects removed before any chunk is freed, because the audio thread
  // reads both. Chunks are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  for (int ch = 0; ch < kChannels; ++ch) Mix_UnregisterAllEffects(ch);
  FinishLoading();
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
  Mix_Chunk* chunk = Chunk(file);
  if (!chunk) return -1;
  // Takes the lowest channel that is neither reserved nor still sounding.
  int ch = 0;
  while (ch < kChannels && (d.voices[ch].used || Mix_Playing(ch))) ++ch;
  if (ch == kChannels) {
    Log::Warning("[AudioSystem] every channel is busy; '" + file + "' is not heard");
    return -1;
  }
  Voice& v = d.voices[ch];
  // Target and current start out equal, so the sound begins at its own volume instead of ramping
  // from whatever gain the channel had last.
  v.target.store(volume);
  v.current = volume;
  v.used = true;
  // The mixer's own volume stays at full, as GainEffect does the scaling; lowering both would
  // apply the volume twice.
  Mix_Volume(ch, MIX_MAX_VOLUME);
  Mix_RegisterEffect(ch, GainEffect, nullptr, &v);
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
    Log::Error(std::string("[AudioSystem] cannot play '") + file + "': " + Mix_GetError());
    // Undoes the registration and the reservation, so the failed channel can be taken again.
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

void Preload(const std::string& file) {
  Device& d = D();
  if (!d.open || d.chunks.count(file) || d.loading.count(file)) return;
  // The name is captured by copy, as the caller's string may be gone by the time the worker reads
  // it.
  d.loading[file] = std::async(std::launch::async, [file] { return Mix_LoadWAV(file.c_str()); }).share();
}

std::size_t FreeUnused(const std::unordered_set<std::string>& keep) {
  Device& d = D();
  if (!d.open) return 0;
  // The mixer knows chunks, not file names. A paused channel still counts as playing, so its sound
  // is kept.
  std::unordered_set<const Mix_Chunk*> playing;
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch)) playing.insert(Mix_GetChunk(ch));
  std::size_t freed = 0;
  for (auto it = d.loading.begin(); it != d.loading.end();) {
    if (keep.count(it->first)) {
      ++it;
      continue;
    }
    // A running job has to finish before its chunk can be freed, so this may wait. The job is
    // counted even if it decoded nothing.
    if (Mix_Chunk* chunk = it->second.get()) Mix_FreeChunk(chunk);
    it = d.loading.erase(it);
    ++freed;
  }
  for (auto it = d.chunks.begin(); it != d.chunks.end();) {
    if (keep.count(it->first) || playing.count(it->second)) {
      ++it;
      continue;
    }
    Mix_FreeChunk(it->second);
    it = d.chunks.erase(it);
    ++freed;
  }
  return freed;
}

// Includes preloads that are still running or have not been played yet.
std::size_t DecodedCount() { return D().chunks.size() + D().loading.size(); }

}  // namespace engine::audio_device
