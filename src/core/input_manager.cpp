/*
 * Answers questions about buttons, axes, keys and the pointer for one player, and tracks whether
 * the keyboard or the pointer was used last. Button and axis queries find the player in the
 * engine's action map at each call and give neutral results when it is missing. Key bindings are
 * resolved once on waking, so GetKeyCode depends on Awake having run. Calls about the touch
 * controls are passed to the mobile helper, and do nothing while no helper is set.
 */
#include "src/core/input_manager.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/global_flags.h"
#include "src/core/mobile_input_helper.h"

namespace fennow::GameManagement {

using InputManagement::MobileInputHelper;

namespace {
engine::MouseButton ToEngine(MouseButtons b) {
  switch (b) {
    case MouseButtons::right: return engine::MouseButton::Right;
    case MouseButtons::middle: return engine::MouseButton::Middle;
    // Left also covers values outside the enum.
    default: return engine::MouseButton::Left;
  }
}
}  // namespace

void InputManager::Awake() {
  keyCodes.clear();
  for (const auto& [name, keyName] : keyboardBindings) {
    engine::KeyCode code = engine::KeyFromName(keyName);
    if (code == engine::keys::kUnknown)
      engine::Log::Warning("[InputManager] Unknown key '" + keyName + "' for the binding '" + name + "'.");
    // An unknown key is stored too, so GetKeyCode returns kUnknown for it and throws only for a
    // binding that was never listed.
    keyCodes[name] = code;
  }
  engine::InputSystem::Get().actions().GetPlayer(playerId);  // warns for a player the map lacks
  // The pointer stays visible on this build: touches and clicks drive menus too.
  lastMousePosition = PointerPosition();
}

engine::InputPlayer* InputManager::player() const {
  engine::ActionMap& map = engine::InputSystem::Get().actions();
  // Searches the list itself instead of calling GetPlayer, which would warn on each frame while
  // the player is missing.
  for (const auto& p : map.Players())
    if (p->id() == playerId) return p.get();
  return nullptr;
}

engine::Vec3 InputManager::PointerPosition() const {
  return engine::Vec3(engine::InputSystem::Get().PointerPosition());
}

void InputManager::Update() {
  engine::InputSystem& input = engine::InputSystem::Get();
  engine::InputPlayer* p = player();
  bool anyButton = (p && p->GetAnyButton()) || input.keyboard().AnyDown();
  bool pointerDown = input.PointerButtonDown(engine::MouseButton::Left) ||
                     input.PointerButtonDown(engine::MouseButton::Right) ||
                     input.PointerButtonDown(engine::MouseButton::Middle);
  engine::Vec3 pointer = PointerPosition();
  // A press counts as keyboard use only when no pointer button went down in the same frame. If the
  // mode is already Keyboard the test fails, and pointer movement can still switch it to Mouse.
  if (anyButton && !pointerDown && currentInputMode != InputMode::Keyboard) {
    // Pad buttons count as keys, so the pad mode is never entered.
    currentInputMode = InputMode::Keyboard;
  } else {
    engine::Vec3 d = pointer - lastMousePosition;
    // The squared distance is compared, so the threshold is a move of about 0.00001. Going from
    // (10, 10) to (10, 11) gives 1 and selects Mouse.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f && currentInputMode != InputMode::Mouse)
      currentInputMode = InputMode::Mouse;
  }
  // Updated after both branches, so movement during a key press is not counted again in the next
  // frame.
  lastMousePosition = pointer;
}

std::string InputManager::ActionName(InputAction action) const {
  switch (action) {
    case InputAction::Confirm:
    case InputAction::Book:
    case InputAction::Pause:
    case InputAction::Sprint: return InputManagement::InputActionName(action);
    // LeftStick ends up here as well: it is not readable as a button, so the button queries log an
    // error and return false for it.
    default: engine::Log::Error("[InputManager] Recieved invalid InputAction."); return "";
  }
}

bool InputManager::GetButtonDown(InputAction action) const {
  engine::InputPlayer* p = player();
  std::string name = ActionName(action);
  return p && !name.empty() && p->GetButtonDown(name);
}

bool InputManager::GetButton(InputAction action) const {
  engine::InputPlayer* p = player();
  std::string name = ActionName(action);
  return p && !name.empty() && p->GetButton(name);
}

bool InputManager::GetButtonUp(InputAction action) const {
  engine::InputPlayer* p = player();
  std::string name = ActionName(action);
  return p && !name.empty() && p->GetButtonUp(name);
}

const std::string& InputManager::AxisAction(const std::string& axis) const {
  auto it = axisBindings.find(axis);
  if (it == axisBindings.end())
    throw std::out_of_range("[InputManager] The axis '" + axis + "' is not in axisBindings.");
  return it->second;
}

float InputManager::GetAxisRaw(const std::string& axis) const {
  // Resolved before the player is checked, so an unknown axis throws even when there is no player.
  const std::string& action = AxisAction(axis);
  engine::InputPlayer* p = player();
  return p ? p->GetAxisRaw(action) : 0.0f;
}

int InputManager::GetAxisDown(const std::string& axis) const {
  const std::string& action = AxisAction(axis);
  engine::InputPlayer* p = player();
  return p ? p->GetAxisDown(action) : 0;
}

engine::KeyCode InputManager::GetKeyCode(const std::string& binding) const {
  auto it = keyCodes.find(binding);
  if (it == keyCodes.end())
    throw std::out_of_range("[InputManager] The binding '" + binding + "' is not in keyboardBindings.");
  return it->second;
}

bool InputManager::mouseButtonDown(MouseButtons button) const {
  return engine::InputSystem::Get().PointerButtonDown(ToEngine(button));
}

bool InputManager::mouseButtonUp(MouseButtons button) const {
  return engine::InputSystem::Get().PointerButtonUp(ToEngine(button));
}

void InputManager::EnableMobileConfirmButton(const engine::Component* icon) {
  // IS_MOBILE is fixed to true for this build, so what decides here is whether the helper exists.
  if (!GlobalFlags::IS_MOBILE()) return;
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->ShowConfirmButton(icon);
}

void InputManager::DisableMobileConfirmButton() {
  if (!GlobalFlags::IS_MOBILE()) return;
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->HideConfirmButton();
}

void InputManager::ForceMobileCanvasToShow(bool onlyJoystick) {
  if (!GlobalFlags::IS_MOBILE()) return;
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->ForceCanvasToShow(onlyJoystick);
}

void InputManager::ForceMobileCanvasToHide() {
  if (!GlobalFlags::IS_MOBILE()) return;
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->ForceCanvasToHide();
}

void InputManager::ResetMobileCanvasOverride() {
  if (!GlobalFlags::IS_MOBILE()) return;
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->ResetOverride();
}

void InputManager::ShowMobilePauseButton() {
  if (!GlobalFlags::IS_MOBILE()) return;
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->ShowPauseButton();
}

// This call and the next do not ask for the platform; only a missing helper makes them do nothing.
void InputManager::RemoveMobileInputListener() {
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->Desubscribe();
}

void InputManager::AddMobileInputListener() {
  if (MobileInputHelper* helper = mobileInputHelper.Get()) helper->Subscribe();
}

}  // namespace fennow::GameManagement
