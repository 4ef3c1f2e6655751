#pragma once
// InputManager: action-based input, one of the services on the game-manager object. Game code
// asks by meaning (was Confirm pressed, how far is the stick pushed) and the action map answers
// for keyboard, pad and the on-screen controls alike. It also follows whether the player is on
// the keys or the pointer.

#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/input/keyboard.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "src/core/input_action.h"

namespace engine {
class InputPlayer;
}

namespace fennow::GameManagement::InputManagement {
class MobileInputHelper;
}

namespace fennow::GameManagement {

// Callers name them from the game-manager namespace too.
using InputManagement::InputAction;
using InputManagement::InputMode;
using InputManagement::MouseButtons;

class InputManager : public engine::Component {
 public:
  // Scene fields.
  int playerId = 0;
  // Binding name to key name ("Space", "B", ...), turned into key codes when the manager wakes.
  std::map<std::string, std::string> keyboardBindings;
  // "horizontal" / "vertical" to the action map's axis actions.
  std::map<std::string, std::string> axisBindings{{"horizontal", "Move Horizontal"}, {"vertical", "Move Vertical"}};
  engine::Ref<InputManagement::MobileInputHelper> mobileInputHelper;

  InputMode currentInputMode = InputMode::Keyboard;
  engine::Vec3 lastMousePosition;

  int PlayerId() const { return playerId; }
  InputMode CurrentInputMode() const { return currentInputMode; }

  void Awake() override;
  void Update() override;

  bool GetButtonDown(InputAction action) const;
  bool GetButton(InputAction action) const;
  bool GetButtonUp(InputAction action) const;
  // -1..1, unsmoothed. Throws std::out_of_range for an axis name missing from axisBindings.
  float GetAxisRaw(const std::string& axis) const;
  // -1 if the negative direction went down this frame, else 1 for the positive one, else 0.
  int GetAxisDown(const std::string& axis) const;
  // Throws std::out_of_range for a name missing from keyboardBindings.
  engine::KeyCode GetKeyCode(const std::string& binding) const;
  bool mouseButtonDown(MouseButtons button) const;
  bool mouseButtonUp(MouseButtons button) const;
  bool KeyboardModeActive() const { return currentInputMode == InputMode::Keyboard; }
  bool GamepadModeActive() const { return currentInputMode == InputMode::Gamepad; }

  // The on-screen controls (phones). `icon` is the focused interaction icon (any component on
  // the icon's object); the Confirm button shows its sprite.
  void EnableMobileConfirmButton(const engine::Component* icon);
  void DisableMobileConfirmButton();
  void ForceMobileCanvasToShow(bool onlyJoystick);
  void ForceMobileCanvasToHide();
  void ResetMobileCanvasOverride();
  // The on-screen pause button of a minigame (MobileInputHelper::ShowPauseButton).
  void ShowMobilePauseButton();
  void RemoveMobileInputListener();
  void AddMobileInputListener();

  engine::InputPlayer* player() const;

 private:
  // The action map's name for an action; logs and gives "" for LeftStick and unknown values.
  std::string ActionName(InputAction action) const;
  const std::string& AxisAction(const std::string& axis) const;
  engine::Vec3 PointerPosition() const;

  std::map<std::string, engine::KeyCode> keyCodes;
};

}  // namespace fennow::GameManagement
