#pragma once
// The game's logical buttons, the device the player is using, and the pointer buttons.

#include <cstdint>
#include <string>

namespace fennow::GameManagement::InputManagement {

enum class InputAction : std::int32_t { Confirm = 0, Book = 1, Pause = 2, LeftStick = 3, Sprint = 4 };

enum class InputMode : std::int32_t { Keyboard = 0, Mouse = 1, Gamepad = 2 };

// The engine's pointer button numbers; a touch counts as the left button.
enum class MouseButtons : std::int32_t { left = 0, right = 1, middle = 2 };

// "Confirm", "Book", "Pause", "LeftStick", "Sprint"; "" for anything else.
inline std::string InputActionName(InputAction action) {
  switch (action) {
    case InputAction::Confirm: return "Confirm";
    case InputAction::Book: return "Book";
    case InputAction::Pause: return "Pause";
    case InputAction::LeftStick: return "LeftStick";
    case InputAction::Sprint: return "Sprint";
  }
  return "";
}

}  // namespace fennow::GameManagement::InputManagement
