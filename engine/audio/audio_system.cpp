/*
 * Drives the registered sources through two frame hooks: one advances their clocks at input
 * polling, the other sends their volumes to the device in LateUpdate. Sources add and remove
 * themselves, and registered_ in each mirrors its presence in the list. The list holds plain
 * pointers, so a source must unregister before it is destroyed.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  advanceHook_ = engine_.AddHook(
      FrameStage::PollInput, [this] { Advance(); }, -100);
  volumeHook_ = engine_.AddHook(
      FrameStage::LateUpdate, [this] { PushVolumes(); }, 100);
}

AudioSystem::~AudioSystem() {
  engine_.RemoveHook(advanceHook_);
  engine_.RemoveHook(volumeHook_);
  // Sources can outlive the system; clearing the flag keeps them from calling Unregister on it
  // later.
  for (AudioSource* s : sources_) {
    s->ReleaseChannel();
    s->registered_ = false;
  }
}

AudioSystem* AudioSystem::Current() {
  Engine* e = Engine::TryGet();
  return e ? &e->Service<AudioSystem>() : nullptr;
}

bool AudioSystem::Open(std::string* error) { return audio_device::Open(error); }
void AudioSystem::Close() { audio_device::Close(); }
bool AudioSystem::IsOpen() { return audio_device::IsOpen(); }

// Paused sources are not counted, as isPlaying is false for them.
std::size_t AudioSystem::PlayingCount() const {
  return static_cast<std::size_t>(
      std::count_if(sources_.begin(), sources_.end(), [](AudioSource* s) { return s->isPlaying(); }));
}

// The flag makes a repeated call harmless; a source listed twice would advance twice per frame.
void AudioSystem::Register(AudioSource* s) {
  if (s->registered_) return;
  s->registered_ = true;
  sources_.push_back(s);
}

void AudioSystem::Unregister(AudioSource* s) {
  if (!s->registered_) return;
  s->registered_ = false;
  std::erase(sources_, s);
}

void AudioSystem::Advance() {
  const double dt = Time::UnscaledDeltaTime();
  std::vector<AudioSource*> sources = sources_;
  for (AudioSource* s : sources)
    if (s->registered_) s->Advance(dt);
}

void AudioSystem::PushVolumes() {
  for (AudioSource* s : sources_) s->SendVolume();
}

}  // namespace engine
