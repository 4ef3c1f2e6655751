/*
 * Opens the map through the scene transition manager, but only when the hero exists and may move;
 * otherwise the call does nothing.
 */
#include "src/world/interaction/map_spot.h"

#include "src/core/game_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/world/player/player_controller.h"

namespace fennow::Interaction {

void MapSpot::onInteraction() {
  Player::PlayerController* player = Player::PlayerController::Instance();
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (player && player->MovementEnabled() && gm && gm->SceneTransition) gm->SceneTransition->BringUpMap();
}

}  // namespace fennow::Interaction
