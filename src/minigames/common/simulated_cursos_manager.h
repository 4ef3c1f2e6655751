#pragma once
// Drives the minigame pointer every frame: shows or hides it, picks its mode from the device the
// player is on, and hands it the movement axes.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class GameObject;
}

namespace fennow::Minigames {

class CursorMovement;

// The type name is kept as scene files spell it ("SimulatedCursosManager").
class SimulatedCursosManager : public engine::Component {
 public:
  // Scene fields.
  bool cursorEnabled = true;
  bool isActive = true;
  engine::Ref<engine::GameObject> simulatedCursor;
  engine::Ref<CursorMovement> cursorMovement;

  float horizontalAxis = 0;
  float verticalAxis = 0;

  void Update() override;
  void toggleCursorAvailability(bool state);
};

}  // namespace fennow::Minigames
