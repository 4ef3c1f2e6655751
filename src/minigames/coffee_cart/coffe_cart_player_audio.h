#pragma once
// The hero's footstep at the coffee cart, called by the walk animation.

#include "engine/object/component.h"

namespace engine {
class AudioSource;
}

namespace fennow::Minigames::CoffeeCart {

class CoffeCartPlayerAudio : public engine::Component {
 public:
  engine::AudioSource* audioSource = nullptr;

  void Awake() override;
  void playStepAudio();
};

}  // namespace fennow::Minigames::CoffeeCart
