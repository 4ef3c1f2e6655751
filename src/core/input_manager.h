#pragma once
// InputManager: action-based input, one of the services on the game-manager object.
// The game reads buttons and the two movement axes here, never the devices directly.

#include <string>

#include "engine/object/component.h"

namespace fennow::Interaction {
class InteractionIcon;
}

namespace fennow::GameManagement {

enum class InputAction : int { Confirm = 0, Book = 1, Pause = 2, LeftStick = 3, Sprint = 4 };
enum class InputMode : int { Keyboard = 0, Mouse = 1, Gamepad = 2 };

class InputManager : public engine::Component {
 public:
  InputMode CurrentInputMode() const { return currentInputMode; }
  bool KeyboardModeActive() const { return currentInputMode == InputMode::Keyboard; }

  bool GetButtonDown(InputAction action) const;
  bool GetButton(InputAction action) const;
  bool GetButtonUp(InputAction action) const;
  // "horizontal" or "vertical": the unsmoothed axis, -1..1.
  float GetAxisRaw(const std::string& axis) const;
  // -1 / +1 on the frame a direction of the axis is pressed, else 0 (negative wins).
  int GetAxisDown(const std::string& axis) const;

  // The on-screen Confirm button at the focused interaction icon (phones), or hidden. Nothing
  // to show until the on-screen controls are on the game-manager object.
  void EnableMobileConfirmButton(Interaction::InteractionIcon*) {}
  void DisableMobileConfirmButton() {}

  void Awake() override;
  void Update() override;

 protected:
  InputMode currentInputMode = InputMode::Keyboard;
  float lastPointerX_ = 0, lastPointerY_ = 0;
};

}  // namespace fennow::GameManagement
