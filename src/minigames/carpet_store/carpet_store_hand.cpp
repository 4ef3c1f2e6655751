/*
 * Moves the hand along x at its own height; a throw plays the animation and starts a timed routine
 * that clears the cooldown again.
 */
#include "src/minigames/carpet_store/carpet_store_hand.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fennow::Minigames::CarpetStore {

void CarpetStoreHand::Awake() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  animator = gameObject()->GetComponent<engine::Animator>();
}

void CarpetStoreHand::Reposition(float x) { transform()->SetPosition({x, transform()->position().y, 1}); }

void CarpetStoreHand::Shoot() {
  if (animator) animator->Play("throw_powder");
  // Charged() is false from here until reload() has waited out cooldownTime.
  onCooldown = true;
  StartRoutine(reload());
}

engine::Routine CarpetStoreHand::reload() {
  co_await engine::WaitForSeconds(cooldownTime);
  onCooldown = false;
}

}  // namespace fennow::Minigames::CarpetStore
