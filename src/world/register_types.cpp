#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/world/player/player_controller.h"

namespace fennow {

void RegisterWorldTypes() {
  engine::ComponentRegistry& reg = engine::Registry();
  reg.Type<Player::PlayerController>("PlayerController")
      .Field("movementEnabled", &Player::PlayerController::movementEnabled)
      .Field("IsInMultiTargetDialogue", &Player::PlayerController::IsInMultiTargetDialogue);
}

}  // namespace fennow
