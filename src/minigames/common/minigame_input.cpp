/*
 * Answers the minigames' input questions from two sources. Buttons, axes and the input mode go
 * through the game manager's InputManager, while AnyTouch and PointerScreenPosition ask the
 * engine's input system directly. When the source is absent each query returns a neutral value, so
 * callers can poll without checking first.
 */
#include "src/minigames/common/minigame_input.h"

#include "engine/input/input_system.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"

namespace fennow::Minigames::MinigameInput {

using GameManagement::InputManager;

InputManager* Service() {
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  return gm ? gm->InputManager : nullptr;
}

bool ConfirmDown() {
  InputManager* input = Service();
  return input && input->GetButtonDown(GameManagement::InputAction::Confirm);
}

bool ConfirmUp() {
  InputManager* input = Service();
  return input && input->GetButtonUp(GameManagement::InputAction::Confirm);
}

bool PointerDown() {
  InputManager* input = Service();
  return input && input->mouseButtonDown(GameManagement::MouseButtons::left);
}

bool PointerUp() {
  InputManager* input = Service();
  return input && input->mouseButtonUp(GameManagement::MouseButtons::left);
}

// Confirm counts only when the caller passes steered as true; otherwise only the pointer button
// selects.
bool SelectDown(bool steered) { return PointerDown() || (steered && ConfirmDown()); }
bool SelectUp(bool steered) { return PointerUp() || (steered && ConfirmUp()); }

bool AnyTouch() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return false;
  if (input->PointerButton(engine::MouseButton::Left)) return true;
  // The mouse is skipped because its presence alone is no touch; its left button was tested above.
  // Any other listed pointer counts.
  for (const engine::Pointer& p : input->pointers().All())
    if (p.id != engine::kMousePointerId) return true;
  return false;
}

// Without an input system this gives (0, 0), which a caller cannot tell from a real pointer at
// that spot.
engine::Vec2 PointerScreenPosition() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  return input ? input->PointerPosition() : engine::Vec2{};
}

float AxisRaw(const std::string& axis) {
  InputManager* input = Service();
  if (!input) return 0;
  // An axis name that raises out_of_range reads as 0, like an axis at rest; other exceptions pass
  // through.
  try {
    return input->GetAxisRaw(axis);
  } catch (const std::out_of_range&) {
    return 0;
  }
}

// Any mode other than keyboard or gamepad, and a missing service, counts as not steering.
bool Steering() {
  InputManager* input = Service();
  if (!input) return false;
  GameManagement::InputMode mode = input->CurrentInputMode();
  return mode == GameManagement::InputMode::Keyboard || mode == GameManagement::InputMode::Gamepad;
}

}  // namespace fennow::Minigames::MinigameInput
