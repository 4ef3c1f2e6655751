#pragma once
// Plays the named sounds of an object. Each effect has its own source, so different effects
// overlap while one effect restarts when played again. Only masterVolume scales them.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "src/core/sound_effect.h"

namespace fennow::Audio {

class AudioSourceHandler : public engine::Component {
 public:
  float masterVolume = 1;
  std::vector<SoundEffect> soundEffects;

  void Awake() override;

  // The first effect of that name, from the start of its clip; a warning when there is none.
  void PlayAudioByName(const std::string& name);
  // Effects set after the handler woke have no source (nothing plays for them).
  void SetSoundEffectArray(std::vector<SoundEffect> effects) { soundEffects = std::move(effects); }
};

}  // namespace fennow::Audio
