/*
 * Starts each grid point without an owner and with its sprite switched off, and tags the stall's
 * frame as a border.
 */
#include "src/minigames/stall/stall_space_controller.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fennow::Minigames::Stall {

void StallSpaceController::Awake() {
  spaceOwner.Reset();
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

void StallBorder::Awake() { gameObject()->tag = "StallBorder"; }

}  // namespace fennow::Minigames::Stall
