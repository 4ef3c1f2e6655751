/*
 * Locks the hero's movement, then asks the scene transition manager to go to targetScene, passing
 * on the arrival position and beginFlipped.
 */
#include "src/world/interaction/level_transition.h"

#include "engine/core/log.h"
#include "src/core/game_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/world/player/player_controller.h"

namespace fennow::Interaction {

void LevelTransition::onInteraction() {
  if (Player::PlayerController* player = Player::PlayerController::Instance()) player->movementEnabled = false;
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (!gm || !gm->SceneTransition) {
    engine::Log::Error("[LevelTransition] No SceneTransitionManager to go to '" + targetScene + "'.");
    return;
  }
  // targetPosition has no depth, so z is fixed at 0: (3, 2) is passed as (3, 2, 0).
  gm->SceneTransition->TransitionFennowToScene(targetScene, {targetPosition.x, targetPosition.y, 0}, beginFlipped);
}

}  // namespace fennow::Interaction
