/*
 * Switches the menus between pointer and keys. Awake() claims the single instance slot and fetches
 * player 0; Update() then watches the device not in use, and Announce() records a switch and tells
 * the listeners.
 */
#include "src/ui/ui_input_manager.h"

#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"

namespace fennow::UI {

engine::Vec3 CurrentPointerPosition() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return {};
  engine::Vec2 p = input->PointerPosition();
  return {p.x, p.y, 0};
}

void UIInputManager::Awake() {
  if (instance && instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  if (engine::InputSystem* input = engine::InputSystem::TryGet()) player = input->actions().GetPlayer(0);
  lastMousePosition = CurrentPointerPosition();
}

void UIInputManager::OnDestroy() {
  // A duplicate destroyed by Awake() never owned the slot, so it must not clear it.
  if (instance == this) instance = nullptr;
}

int UIInputManager::AxisDown(const char* action) const {
  if (!player) return 0;
  // Tested first, so the positive direction wins when both go down in one frame.
  if (player->GetPositiveButtonDown(action)) return 1;
  if (player->GetNegativeButtonDown(action)) return -1;
  return 0;
}

int UIInputManager::GetVerticalAxis() const { return AxisDown("Move Vertical"); }
int UIInputManager::GetHorizontalAxis() const { return AxisDown("Move Horizontal"); }

bool UIInputManager::GetConfirmButtonDown() const {
  if (IsUsingMouse) {
    engine::InputSystem* input = engine::InputSystem::TryGet();
    return input && input->PointerButtonDown(engine::MouseButton::Left);
  }
  return player && player->GetButtonDown("confirm");
}

void UIInputManager::Announce(bool usingMouse) {
  // Set before the event is raised, so listeners that read IsUsingMouse see the new mode.
  IsUsingMouse = usingMouse;
  // Pointer mode does not update this position; without the reset, old movement would switch the
  // keys straight back to the pointer.
  lastMousePosition = CurrentPointerPosition();
  OnInputTypeChange.Raise(usingMouse);
}

void UIInputManager::Update() {
  if (instance != this) return;
  if (IsUsingMouse) {
    if (GetHorizontalAxis() != 0 || GetVerticalAxis() != 0) Announce(false);
  } else {
    engine::Vec3 p = CurrentPointerPosition();
    float dx = p.x - lastMousePosition.x, dy = p.y - lastMousePosition.y, dz = p.z - lastMousePosition.z;
    // Compares squared lengths: 1e-10 stands for a distance of 0.00001 from the position at the
    // last switch.
    if (dx * dx + dy * dy + dz * dz >= 1e-10f) Announce(true);
  }
}

}  // namespace fennow::UI
