#pragma once
// PlayerController: the one hero of the loaded scene. Each physics step it reads the movement
// axes and sprint, lets PlayerMovement set the velocity and hands the result to PlayerAnimator.
// Dialogue, interaction, map, tea book and pause stop and restart the hero through
// movementEnabled.

#include <string>

#include "engine/object/component.h"

namespace fennow::Player {

class PlayerAnimator;
class PlayerMovement;

class PlayerController : public engine::Component {
 public:
  // The controller of the loaded scene, or null (menus, minigames).
  static PlayerController* Instance() { return instance; }

  Player::PlayerAnimator* PlayerAnimator() const { return playerAnimator; }
  Player::PlayerMovement* PlayerMovement() const { return playerMovement; }

  bool MovementEnabled() const { return movementEnabled; }
  bool GetMovementEnabled() const { return movementEnabled; }
  // memberName names the caller for debugging; it is not used.
  void SetMovementEnabled(bool value, const std::string& memberName = "");

  float HorizontalAxis() const { return horizontalAxis; }
  float VerticalAxis() const { return verticalAxis; }
  bool IsInSprint() const { return isInSprint; }

  bool movementEnabled = true;
  bool IsInMultiTargetDialogue = false;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void ReadInput();

  static inline PlayerController* instance = nullptr;
  Player::PlayerAnimator* playerAnimator = nullptr;
  Player::PlayerMovement* playerMovement = nullptr;
  float horizontalAxis = 0;
  float verticalAxis = 0;
  bool isInSprint = false;
};

}  // namespace fennow::Player
