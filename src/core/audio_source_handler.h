#pragma once
// AudioSourceHandler: named sound effects on one object, each with its own audio source.
// Stand-in until the audio work lands: the effect list and PlayAudioByName.

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace fennow::Audio {

struct SoundEffect {
  std::string Name;
  engine::AudioClipHandle clip;
  engine::AudioSource* source = nullptr;
};

class AudioSourceHandler : public engine::Component {
 public:
  float masterVolume = 1.0f;
  std::vector<SoundEffect> soundEffects;

  void Awake() override {
    for (SoundEffect& e : soundEffects) {
      e.source = gameObject()->AddComponent<engine::AudioSource>();
      e.source->SetClip(e.clip);
      e.source->volume = masterVolume;
    }
  }
  void PlayAudioByName(const std::string& name) {
    for (SoundEffect& e : soundEffects) {
      if (e.Name != name) continue;
      if (e.source) e.source->Play();
      return;
    }
    engine::Log::Warning("[AudioSourceHandler] Could not find audio clip with name '" + name + "'.");
  }
};

}  // namespace fennow::Audio
