#include "src/minigames/common/minigame_input.h"

#include "engine/input/action_map.h"
#include "engine/input/input_system.h"

namespace fennow::Minigames::MinigameInput {

namespace {
engine::InputPlayer* Player() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return nullptr;
  for (const auto& p : input->actions().Players())
    if (p->id() == 0) return p.get();
  return nullptr;
}
}  // namespace

bool ConfirmDown() {
  engine::InputPlayer* p = Player();
  return p && p->GetButtonDown("Confirm");
}

bool ConfirmUp() {
  engine::InputPlayer* p = Player();
  return p && p->GetButtonUp("Confirm");
}

bool PointerDown() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  return input && input->PointerButtonDown(engine::MouseButton::Left);
}

bool PointerUp() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  return input && input->PointerButtonUp(engine::MouseButton::Left);
}

bool AnyTouch() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return false;
  for (const engine::Pointer& p : input->pointers().All())
    if (p.id != engine::kMousePointerId) return true;
  return false;
}

engine::Vec2 PointerScreenPosition() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  return input ? input->PointerPosition() : engine::Vec2{};
}

float AxisRaw(const std::string& axis) {
  engine::InputPlayer* p = Player();
  if (!p) return 0;
  if (axis == "horizontal") return p->GetAxisRaw("Move Horizontal");
  if (axis == "vertical") return p->GetAxisRaw("Move Vertical");
  return 0;
}

bool Steering() { return false; }

}  // namespace fennow::Minigames::MinigameInput
