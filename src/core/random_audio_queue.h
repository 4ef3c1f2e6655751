#pragma once
// Plays a random one of its names through the AudioSourceHandler on its object, never the same
// one twice in a row (footsteps, page turns).

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_event.h"

namespace fennow::Audio {

class AudioSourceHandler;

class RandomAudioQueue : public engine::Component {
 public:
  std::vector<std::string> soundsToQueue;
  // Raised after each play.
  engine::SceneEvent OnAudioPlay;
  std::vector<std::string> soundQueue;
  std::string lastPlayedSound;
  engine::Ref<AudioSourceHandler> audioSourceHandler;

  void Awake() override;
  void PlayRandomSound();
};

}  // namespace fennow::Audio
