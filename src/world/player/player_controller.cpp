/*
 * Runs the hero's physics step in a fixed order: read the axes, move, then animate. The animator
 * is fed from PlayerMovement's results rather than from the raw axes, so HandleMovement has to
 * come first. A static pointer gives other code the one live controller.
 */
#include "src/world/player/player_controller.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/settings.h"
#include "src/world/player/player_animator.h"
#include "src/world/player/player_movement.h"

namespace fennow::Player {

void PlayerController::SetMovementEnabled(bool value, const std::string&) { movementEnabled = value; }

void PlayerController::Awake() {
  // The first controller to wake keeps the slot, and a later one removes its whole game object.
  // OnDestroy compares pointers so that the duplicate's end does not clear the slot.
  if (instance == nullptr) {
    instance = this;
  } else if (instance != this) {
    engine::Destroy(gameObject());
  }
}

void PlayerController::Start() {
  playerAnimator = gameObject()->GetComponent<Player::PlayerAnimator>();
  playerMovement = gameObject()->GetComponent<Player::PlayerMovement>();
}

void PlayerController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void PlayerController::ReadInput() {
  // Zeroed before the early returns, so switching movement off lets him slow down instead of
  // repeating the last input.
  horizontalAxis = 0;
  verticalAxis = 0;
  isInSprint = false;
  if (!movementEnabled) return;
  auto* gm = GameManagement::GameManager::Instance();
  if (!gm) return;
  if (gm->InputManager) {
    horizontalAxis = gm->InputManager->GetAxisRaw("horizontal");
    verticalAxis = gm->InputManager->GetAxisRaw("vertical");
    isInSprint = gm->InputManager->GetButton(GameManagement::InputAction::Sprint);
  }
  float sensitivity = gm->Settings ? gm->Settings->MovementSensitivity() : 0.0f;
  // A deflection equal to the sensitivity still counts.
  if (std::fabs(horizontalAxis) < sensitivity) horizontalAxis = 0;
  if (std::fabs(verticalAxis) < sensitivity) verticalAxis = 0;
}

void PlayerController::FixedUpdate() {
  ReadInput();
  if (!playerMovement) return;
  playerMovement->HandleMovement(horizontalAxis, verticalAxis, isInSprint);
  if (!playerAnimator) return;
  // The sprint pose follows actual speed, so it starts only once he exceeds maximumSpeed, not when
  // the button goes down.
  playerAnimator->updateAnimator(playerMovement->CanAnimateMovement(), playerMovement->MovementVector(),
                                 playerMovement->Speed() > playerMovement->maximumSpeed);
  playerAnimator->handleHorizontalFlip(playerMovement->MovementVector().x);
}

}  // namespace fennow::Player
