#pragma once
// InputManager: action-based input, one of the services on the game-manager object.
// Stand-in until the full input service lands: the button queries and the mobile Confirm
// button calls that conversations and interactions make, answered by the action map.

#include <string_view>

#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/component.h"

namespace fennow::Interaction {
class InteractionIcon;
}

namespace fennow::GameManagement {

enum class InputAction : int { Confirm = 0, Book = 1, Pause = 2, LeftStick = 3, Sprint = 4 };

class InputManager : public engine::Component {
 public:
  bool GetButtonDown(InputAction action) const { return Player() && Player()->GetButtonDown(Name(action)); }
  bool GetButton(InputAction action) const { return Player() && Player()->GetButton(Name(action)); }
  bool GetButtonUp(InputAction action) const { return Player() && Player()->GetButtonUp(Name(action)); }

  void EnableMobileConfirmButton(Interaction::InteractionIcon*) {}
  void DisableMobileConfirmButton() {}

 private:
  static engine::InputPlayer* Player() {
    engine::InputSystem* input = engine::InputSystem::TryGet();
    return input ? input->actions().GetPlayer(0) : nullptr;
  }
  static std::string_view Name(InputAction action) {
    switch (action) {
      case InputAction::Confirm: return "Confirm";
      case InputAction::Book: return "Book";
      case InputAction::Pause: return "Pause";
      case InputAction::Sprint: return "Sprint";
      default: return "";
    }
  }
};

}  // namespace fennow::GameManagement
