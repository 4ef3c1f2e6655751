#include "src/core/input_manager.h"

#include "engine/core/log.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/input/mouse.h"

namespace fennow::GameManagement {
namespace {

engine::InputPlayer* Player() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return nullptr;
  auto& players = input->actions().Players();
  return players.empty() ? nullptr : players.front().get();
}

const char* ActionName(InputAction action) {
  switch (action) {
    case InputAction::Confirm: return "Confirm";
    case InputAction::Book: return "Book";
    case InputAction::Pause: return "Pause";
    case InputAction::LeftStick: return "LeftStick";
    case InputAction::Sprint: return "Sprint";
  }
  engine::Log::Warning("[InputManager] Recieved invalid InputAction.");
  return "";
}

std::string AxisAction(const std::string& axis) {
  if (axis == "horizontal") return "Move Horizontal";
  if (axis == "vertical") return "Move Vertical";
  return axis;
}

}  // namespace

bool InputManager::GetButtonDown(InputAction action) const {
  engine::InputPlayer* p = Player();
  return p && p->GetButtonDown(ActionName(action));
}
bool InputManager::GetButton(InputAction action) const {
  engine::InputPlayer* p = Player();
  return p && p->GetButton(ActionName(action));
}
bool InputManager::GetButtonUp(InputAction action) const {
  engine::InputPlayer* p = Player();
  return p && p->GetButtonUp(ActionName(action));
}
float InputManager::GetAxisRaw(const std::string& axis) const {
  engine::InputPlayer* p = Player();
  return p ? p->GetAxisRaw(AxisAction(axis)) : 0.0f;
}
int InputManager::GetAxisDown(const std::string& axis) const {
  engine::InputPlayer* p = Player();
  return p ? p->GetAxisDown(AxisAction(axis)) : 0;
}

void InputManager::Awake() {
  if (engine::InputSystem* input = engine::InputSystem::TryGet()) {
    engine::Vec2 at = input->PointerPosition();
    lastPointerX_ = at.x;
    lastPointerY_ = at.y;
  }
}

void InputManager::Update() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return;
  engine::InputPlayer* p = Player();
  bool pointerDown = input->PointerButtonDown(engine::MouseButton::Left) ||
                     input->PointerButtonDown(engine::MouseButton::Right) ||
                     input->PointerButtonDown(engine::MouseButton::Middle);
  engine::Vec2 at = input->PointerPosition();
  float dx = at.x - lastPointerX_, dy = at.y - lastPointerY_;
  lastPointerX_ = at.x;
  lastPointerY_ = at.y;
  bool anyButton = p && (p->GetAnyButton() || p->GetAnyButtonDown());
  if (anyButton && !pointerDown) {
    currentInputMode = InputMode::Keyboard;
    return;
  }
  if (dx * dx + dy * dy >= 1e-10f) currentInputMode = InputMode::Mouse;
}

}  // namespace fennow::GameManagement
