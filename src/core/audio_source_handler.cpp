/*
 * Gives each configured effect an audio source of its own on waking, then plays effects by looking
 * their name up in the list.
 */
#include "src/core/audio_source_handler.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace fennow::Audio {

void AudioSourceHandler::Awake() {
  for (SoundEffect& effect : soundEffects) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetClip(effect.AudioClip);
    // The volume is copied once here, so a later change to masterVolume does not reach sources
    // already made.
    source->volume = masterVolume;
    source->playOnAwake = false;
    effect.AudioSource = source;
  }
}

void AudioSourceHandler::PlayAudioByName(const std::string& name) {
  for (SoundEffect& effect : soundEffects) {
    if (effect.Name != name) continue;
    if (engine::AudioSource* source = effect.AudioSource.Get()) source->Play();
    return;
  }
  engine::Log::Warning("[AudioSourceHandler] Could not find audio clip with name '" + name + "'.");
}

}  // namespace fennow::Audio
