#pragma once
// The hero's hand in the carpet store: follows the crosshair along the bottom of the screen,
// throws the powder and needs a moment to reload.

#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Minigames::CarpetStore {

class CarpetStoreHand : public engine::Component {
 public:
  // Scene field.
  float cooldownTime = 1;

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::Animator* animator = nullptr;
  bool onCooldown = false;

  float CooldownTime() const { return cooldownTime; }
  bool Charged() const { return !onCooldown; }

  void Awake() override;
  void Reposition(float x);
  // Plays the throw and starts the reload.
  void Shoot();

 private:
  engine::Routine reload();
};

}  // namespace fennow::Minigames::CarpetStore
