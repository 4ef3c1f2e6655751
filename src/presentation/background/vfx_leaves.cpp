/*
 * Sets the animator's trigger whenever a collider enters, whatever it belongs to; without an
 * Animator nothing happens.
 */
#include "src/presentation/background/vfx_leaves.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"

namespace fennow::Background {

void VFXLeaves::OnTriggerEnter2D(engine::Collider2D&) {
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger(animatorTrigger);
}

}  // namespace fennow::Background
