/*
 * Keeps a playback clock and state for one clip, with a mixer channel attached when the device is
 * open. Play starts both; Advance then moves the clock and ends the playback, and SendVolume
 * passes on the current volume. A channel number counts only together with the device generation
 * it came from: each use compares the two, so after a reopen a source does not touch a channel
 * that may belong to another.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace engine {

AudioSource::~AudioSource() {
  ReleaseChannel();
  // AudioSystem's destructor clears this flag, so a source that outlives the system stops here.
  if (!registered_) return;
  if (Engine* e = Engine::TryGet())
    if (auto* sys = e->TryService<AudioSystem>()) sys->Unregister(this);
}

void AudioSource::SetClip(AudioClipHandle c) {
  // Setting the same clip again leaves it playing.
  if (c == clip) return;
  Stop();
  clip = std::move(c);
}

// A channel from an earlier generation is only forgotten. The clock and the playing state are left
// to the caller.
void AudioSource::ReleaseChannel() {
  if (channel_ >= 0 && deviceGeneration_ == audio_device::Generation()) audio_device::Stop(channel_);
  channel_ = -1;
}

void AudioSource::SendVolume() {
  if (channel_ >= 0 && deviceGeneration_ == audio_device::Generation())
    audio_device::SetVolume(channel_, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("[AudioSource] " + (gameObject() ? gameObject()->Path() : std::string("?")) +
                 ": cannot play a disabled audio source");
    return;
  }
  if (!clip) {
    Log::Warning("[AudioSource] " + gameObject()->Path() + ": no clip to play");
    return;
  }
  ReleaseChannel();
  time_ = 0;
  playing_ = true;
  paused_ = false;
  if (audio_device::IsOpen()) {
    // If no channel is had, channel_ is -1 and the clock runs the clip through in silence.
    channel_ = audio_device::Play(clip->file(), loop, std::clamp(volume, 0.0f, 1.0f));
    deviceGeneration_ = audio_device::Generation();
  }
}

void AudioSource::Stop() {
  ReleaseChannel();
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  if (channel_ >= 0 && deviceGeneration_ == audio_device::Generation()) audio_device::Pause(channel_);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  if (channel_ >= 0 && deviceGeneration_ == audio_device::Generation()) audio_device::Resume(channel_);
}

void AudioSource::Advance(double seconds) {
  if (!playing_ || paused_ || !clip) return;
  const double length = clip->length();
  time_ += seconds;
  const bool onDevice = channel_ >= 0 && deviceGeneration_ == audio_device::Generation();
  if (loop) {
    // fmod keeps the overshoot: 2.5 s in a 2 s clip becomes 0.5. Zero length is handled apart, as
    // fmod by zero gives NaN.
    time_ = length > 0 ? std::fmod(time_, length) : 0;
  } else if (onDevice) {
    // The device decides when the clip has ended; the count waits for it at the end.
    if (!audio_device::Playing(channel_)) {
      // Also gives back the channel, which stays reserved after the sound has ended.
      Stop();
    } else {
      time_ = std::min(time_, length);
    }
  } else if (time_ >= length) {
    Stop();
  }
}

void AudioSource::OnEnable() {
  if (AudioSystem* sys = AudioSystem::Current()) sys->Register(this);
  // playOnAwake acts on the first enabling only; a source that is disabled and enabled again stays
  // stopped until Play.
  if (!awoke_) {
    awoke_ = true;
    if (playOnAwake && clip) Play();
  }
}

void AudioSource::OnDisable() {
  Stop();
  if (Engine* e = Engine::TryGet())
    if (auto* sys = e->TryService<AudioSystem>()) sys->Unregister(this);
}

}  // namespace engine
