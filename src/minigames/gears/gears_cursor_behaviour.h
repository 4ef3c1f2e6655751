#pragma once
// The gears minigame's hand: picks up the gear under the pointer, drops it where the pointer
// lets go, and presses the board's buttons.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Button;
}

namespace fennow::Minigames {
class CursorMovement;
}

namespace fennow::Minigames::Gears {

class GearBehaviour;
class GearsMinigameManager;

class GearsCursorBehaviour : public engine::Component {
 public:
  // Scene field.
  engine::Ref<GearsMinigameManager> minigameManager;

  engine::Ref<CursorMovement> cursorController;
  bool wasSimulatingCursor = false;
  bool didSelect = false;
  bool didRelease = false;
  bool selecting = false;
  engine::Ref<GearBehaviour> gear;
  engine::Ref<engine::Button> targetButton;

  void Awake() override;
  void LateUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Touching(engine::Collider2D& other);
};

}  // namespace fennow::Minigames::Gears
