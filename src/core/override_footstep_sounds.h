#pragma once
// A zone (sand, water, leaves) whose own sounds join the hero's footsteps while anything is
// inside its trigger.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_event.h"

namespace fennow::Audio {

class RandomAudioQueue;

class OverrideFootstepSounds : public engine::Component {
 public:
  engine::Ref<RandomAudioQueue> fennowRandomAudioQueue;
  engine::SceneEvent normalSounds;
  engine::SceneEvent overrideSounds;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace fennow::Audio
