#include "engine/input/input_system.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/action_map.h"

namespace engine {
namespace {

int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

InputSystem::InputSystem(Engine& engine) : engine_(engine), actions_(std::make_unique<ActionMap>()) {
  latchHook_ = engine_.AddHook(FrameStage::PollInput, [this] { Latch(); }, kLatchOrder);
  actionHook_ = engine_.AddHook(FrameStage::InputUpdate, [this] { UpdateActions(); }, kActionOrder);
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() { return Engine::Get().input(); }
InputSystem* InputSystem::TryGet() {
  Engine* e = Engine::TryGet();
  return e ? &e->input() : nullptr;
}

void InputSystem::ConfigurePlatformHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool InputSystem::OpenDevices(std::string* error) {
  ConfigurePlatformHints();
  SetTouchScreenPresent(SDL_GetNumTouchDevices() > 0);
  return gamepads_.OpenDevices(Files::AssetPath("input/gamecontrollerdb.txt"), error);
}

int InputSystem::FingerPointer(long long fingerId, bool create) {
  for (const Finger& f : fingers_)
    if (f.fingerId == fingerId) return f.pointerId;
  if (!create) return -1;
  int id = pointers_.FreeFingerId();
  fingers_.push_back({fingerId, id});
  return id;
}

void InputSystem::ReleaseFinger(long long fingerId) {
  std::erase_if(fingers_, [&](const Finger& f) { return f.fingerId == fingerId; });
}

void InputSystem::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      if (!e.key.repeat) keyboard_.Press(e.key.keysym.sym);
      break;
    case SDL_KEYUP:
      keyboard_.Release(e.key.keysym.sym);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, already counted as a touch
      InjectMouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = MouseButtonIndex(e.button.button);
      if (b < 0) break;
      InjectMouseMove({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      InjectMouseButton(static_cast<MouseButton>(b), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      mouse_.Scroll({e.wheel.preciseX * flip, e.wheel.preciseY * flip});
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already pointer 0
      ScreenSize size = screen_;
      if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Window* w = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(w, &size.width, &size.height);
      }
      Vec2 pos{e.tfinger.x * static_cast<float>(size.width), e.tfinger.y * static_cast<float>(size.height)};
      int id = FingerPointer(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        pointers_.Press(id, pos);
      } else if (e.type == SDL_FINGERMOTION) {
        pointers_.Move(id, pos);
      } else {
        pointers_.Release(id, pos);
        ReleaseFinger(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      gamepads_.OnDeviceAdded(e.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      gamepads_.OnDeviceRemoved(e.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button < kGamepadButtonCount)
        gamepads_.SetButton(e.cbutton.which, static_cast<GamepadButton>(e.cbutton.button),
                            e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < kGamepadAxisCount)
        gamepads_.SetAxis(e.caxis.which, static_cast<GamepadAxis>(e.caxis.axis), AxisValue(e.caxis.value));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys released while the window was away would otherwise stay held.
        keyboard_.ReleaseAll();
        mouse_.ReleaseAll();
        pointers_.ReleaseAll();
        fingers_.clear();
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        screen_ = {e.window.data1, e.window.data2};
      }
      break;
    default:
      break;
  }
}

void InputSystem::InjectKey(KeyCode key, bool down) {
  if (down)
    keyboard_.Press(key);
  else
    keyboard_.Release(key);
}

void InputSystem::InjectMouseMove(Vec2 position) {
  mouse_.MoveTo(position);
  pointers_.Move(kMousePointerId, position);
}

void InputSystem::InjectMouseButton(MouseButton button, bool down) {
  if (down)
    mouse_.Press(button);
  else
    mouse_.Release(button);
  if (button != MouseButton::Left) return;
  // The left button is a touch: pointer 0 at the mouse position.
  Vec2 at = mouse_.RawPosition();
  if (down)
    pointers_.Press(kMousePointerId, at);
  else
    pointers_.Release(kMousePointerId, at);
}

void InputSystem::InjectTouch(int pointerId, Vec2 position, bool down) {
  if (pointerId == kMousePointerId) {
    InjectMouseMove(position);
    InjectMouseButton(MouseButton::Left, down);
    return;
  }
  if (down)
    pointers_.Press(pointerId, position);
  else
    pointers_.Release(pointerId, position);
}

void InputSystem::InjectTouchMove(int pointerId, Vec2 position) {
  if (pointerId == kMousePointerId)
    InjectMouseMove(position);
  else
    pointers_.Move(pointerId, position);
}

void InputSystem::Latch() {
  keyboard_.Latch();
  mouse_.Latch();
  pointers_.Latch();
  gamepads_.Latch();
  actions_->LatchInjected();
  // Which device moved last; a finger wins a frame where several did.
  bool finger = false;
  for (const Pointer& p : pointers_.All())
    if (p.id != kMousePointerId && p.down) finger = true;
  if (finger) {
    lastDevice_ = InputDevice::Touch;
    touchSeen_ = true;
  } else if (gamepads_.AnyButtonDown()) {
    lastDevice_ = InputDevice::Gamepad;
  } else if (keyboard_.AnyDown()) {
    lastDevice_ = InputDevice::Keyboard;
  } else if (mouse_.AnyDown() || mouse_.Moved()) {
    lastDevice_ = InputDevice::Mouse;
  }
}

void InputSystem::SetTouchScreenPresent(bool present) {
  touchScreen_ = present;
  if (present && !touchSeen_ && lastDevice_ == InputDevice::Keyboard) lastDevice_ = InputDevice::Touch;
}

bool InputSystem::PointerButton(MouseButton b) const {
  return mouse_.Held(b) || (b == MouseButton::Left && pointers_.AnyHeld());
}
bool InputSystem::PointerButtonDown(MouseButton b) const {
  return mouse_.Down(b) || (b == MouseButton::Left && pointers_.AnyDown());
}
bool InputSystem::PointerButtonUp(MouseButton b) const {
  return mouse_.Up(b) || (b == MouseButton::Left && pointers_.AnyUp());
}

Vec2 InputSystem::PointerPosition() const {
  for (auto it = pointers_.All().rbegin(); it != pointers_.All().rend(); ++it)
    if (it->id != kMousePointerId && it->held) return it->position;
  return mouse_.Position();
}

void InputSystem::UpdateActions() { actions().Update(keyboard_, gamepads_); }

ActionMap& InputSystem::actions() {
  if (!actionsLoaded_) {
    actionsLoaded_ = true;
    actions_->Load(Files::AssetPath("input/bindings.json"));
  }
  return *actions_;
}

bool InputSystem::LoadBindings(const std::string& path) {
  actionsLoaded_ = true;
  return actions_->Load(path);
}

bool InputSystem::LoadBindingsFromText(const std::string& json) {
  actionsLoaded_ = true;
  return actions_->LoadFromText(json);
}

void InputSystem::InjectAction(const std::string& action, bool down) { actions().InjectAction(action, down); }
void InputSystem::InjectAxis(const std::string& action, float value) { actions().InjectAxis(action, value); }

}  // namespace engine
