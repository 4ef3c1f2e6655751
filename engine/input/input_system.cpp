/*
 * Turns SDL events and injected input into RawInput records and sends them through Apply, which
 * updates the device objects and then tells the observer. Pad plugging and unplugging goes to the
 * pad layer directly, which reports to the observer itself. The constructor hooks Latch into the
 * polling stage and UpdateActions into the later input stage, so game code sees device state that
 * stays fixed for the frame. Input must arrive before the latch to count in the same frame.
 */
#include "engine/input/input_system.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/action_map.h"

namespace engine {
namespace {

// SDL numbers the buttons left 1, middle 2, right 3, while the result is cast to MouseButton,
// where right comes before middle. Other buttons give -1 and the caller drops them.
int MouseButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// The range of Sint16 is lopsided: -32768 / 32767 is slightly below -1, so the clamp brings it
// back to -1.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// The action map starts without bindings; actions() loads the default file on first use unless a
// Load call came before.
InputSystem::InputSystem(Engine& engine) : engine_(engine), actions_(std::make_unique<ActionMap>()) {
  latchHook_ = engine_.AddHook(
      FrameStage::PollInput, [this] { Latch(); }, kLatchOrder);
  actionHook_ = engine_.AddHook(
      FrameStage::InputUpdate, [this] { UpdateActions(); }, kActionOrder);
}

// Defined here because unique_ptr needs the complete ActionMap type to delete it, and the header
// only declares it.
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

// The touch screen state is set even when the pads fail to open; the return value speaks for the
// pads alone.
bool InputSystem::OpenDevices(std::string* error) {
  ConfigurePlatformHints();
  SetTouchScreenPresent(SDL_GetNumTouchDevices() > 0);
  return gamepads_.OpenDevices(Files::AssetPath("input/gamecontrollerdb.txt"), error);
}

// Maps SDL's finger id to a small pointer id. With create false, an unknown finger gives -1, which
// happens when its touch-down was not seen or a focus loss cleared the list.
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
  using K = RawInput::Kind;
  switch (e.type) {
    case SDL_KEYDOWN:
      // Auto-repeat is dropped here, so the observer doesn't hear it either.
      if (!e.key.repeat) Apply(RawInput::Key(e.key.keysym.sym, true));
      break;
    case SDL_KEYUP: Apply(RawInput::Key(e.key.keysym.sym, false)); break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger, already counted as a touch
      InjectMouseMove({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      int b = MouseButtonIndex(e.button.button);
      if (b < 0) break;
      // The move goes first because the button record carries no position: Apply presses pointer 0
      // wherever the mouse was last put.
      InjectMouseMove({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      InjectMouseButton(static_cast<MouseButton>(b), e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // With flipped ("natural") scrolling SDL reports reversed signs; multiplying by -1 restores
      // the usual direction.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Apply(RawInput::At(K::Wheel, {e.wheel.preciseX * flip, e.wheel.preciseY * flip}));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already pointer 0
      // Finger positions run from 0 to 1, so they are scaled by the window's size, or by screen_
      // if the window can't be found. At 1280x720, (0.5, 0.25) becomes (640, 180).
      ScreenSize size = screen_;
      if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Window* w = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(w, &size.width, &size.height);
      }
      Vec2 pos{e.tfinger.x * static_cast<float>(size.width), e.tfinger.y * static_cast<float>(size.height)};
      // Only a touch-down may create a pointer; a move or lift of an unknown finger is dropped
      // below.
      int id = FingerPointer(static_cast<long long>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        Apply(RawInput::At(K::TouchDown, pos, id));
      } else if (e.type == SDL_FINGERMOTION) {
        Apply(RawInput::At(K::TouchMove, pos, id));
      } else {
        Apply(RawInput::At(K::TouchUp, pos, id));
        // Forgotten after the lift has been applied, so the next touch is given a pointer id
        // afresh.
        ReleaseFinger(static_cast<long long>(e.tfinger.fingerId));
      }
      break;
    }
    // The two events use the same field differently: added carries a device index, removed an
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: gamepads_.OnDeviceAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: gamepads_.OnDeviceRemoved(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // SDL knows more buttons than our layout, such as paddles; their numbers start at 15 and
      // would run past the button arrays.
      if (e.cbutton.button < kGamepadButtonCount)
        Apply(RawInput::Pad(K::PadButton, e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN));
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis < kGamepadAxisCount)
        Apply(RawInput::Pad(K::PadAxis, e.caxis.which, e.caxis.axis, false, AxisValue(e.caxis.value)));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys released while the window was away would otherwise stay held.
        Apply(RawInput::Of(K::FocusLost));
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        screen_ = {e.window.data1, e.window.data2};
      }
      break;
    default: break;
  }
}

// Pad input reaches the observer through the pad layer and the rest through the end of Apply, so
// both routes are set up or cleared together.
void InputSystem::SetRawObserver(RawObserver observer) {
  observer_ = std::move(observer);
  // Pads come and go inside the device layer (opened by the platform); the observer hears them too.
  if (!observer_) {
    gamepads_.SetObserver(nullptr);
    return;
  }
  gamepads_.SetObserver([this](const RawInput& r) {
    if (observer_) observer_(r);
  });
}

// The single path for live, scripted and replayed input. The device changes first and the observer
// hears of it after, except that pad kinds return early to avoid being reported twice.
void InputSystem::Apply(const RawInput& r) {
  using K = RawInput::Kind;
  switch (r.kind) {
    case K::KeyDown: keyboard_.Press(r.key); break;
    case K::KeyUp: keyboard_.Release(r.key); break;
    case K::MouseMove:
      mouse_.MoveTo(r.position);
      // Pointer 0 follows the mouse even with no button down.
      pointers_.Move(kMousePointerId, r.position);
      break;
    case K::MouseDown:
    case K::MouseUp: {
      const auto button = static_cast<MouseButton>(r.code);
      const bool down = r.kind == K::MouseDown;
      if (down) mouse_.Press(button);
      else mouse_.Release(button);
      // The left button is a touch: pointer 0 at the mouse position.
      if (button == MouseButton::Left) {
        if (down) pointers_.Press(kMousePointerId, mouse_.RawPosition());
        else pointers_.Release(kMousePointerId, mouse_.RawPosition());
      }
      break;
    }
    case K::Wheel: mouse_.Scroll(r.position); break;
    case K::TouchDown: pointers_.Press(r.id, r.position); break;
    case K::TouchMove: pointers_.Move(r.id, r.position); break;
    case K::TouchUp: pointers_.Release(r.id, r.position); break;
    // The pads tell the observer themselves.
    case K::PadConnect: gamepads_.Connect(r.id, r.name); return;
    case K::PadDisconnect: gamepads_.Disconnect(r.id); return;
    case K::PadButton: gamepads_.SetButton(r.id, static_cast<GamepadButton>(r.code), r.down); return;
    case K::PadAxis: gamepads_.SetAxis(r.id, static_cast<GamepadAxis>(r.code), r.value); return;
    // Goes through actions(), so an injected action may trigger the first load of the bindings.
    case K::Action: actions().InjectAction(r.name, r.down); break;
    case K::Axis: actions().InjectAxis(r.name, r.value); break;
    // Pads keep their state. Clearing fingers_ means a finger still on the screen is ignored until
    // it touches down again.
    case K::FocusLost:
      keyboard_.ReleaseAll();
      mouse_.ReleaseAll();
      pointers_.ReleaseAll();
      fingers_.clear();
      break;
  }
  if (observer_) observer_(r);
}

void InputSystem::InjectKey(KeyCode key, bool down) { Apply(RawInput::Key(key, down)); }

void InputSystem::InjectMouseMove(Vec2 position) { Apply(RawInput::At(RawInput::Kind::MouseMove, position)); }

void InputSystem::InjectMouseButton(MouseButton button, bool down) {
  Apply(RawInput::Of(down ? RawInput::Kind::MouseDown : RawInput::Kind::MouseUp, 0, static_cast<int>(button)));
}

// Pointer 0 is routed through the mouse, so the mouse state and the pointer agree. Other ids go
// straight to the pointers and bypass the SDL finger list.
void InputSystem::InjectTouch(int pointerId, Vec2 position, bool down) {
  if (pointerId == kMousePointerId) {
    InjectMouseMove(position);
    InjectMouseButton(MouseButton::Left, down);
    return;
  }
  Apply(RawInput::At(down ? RawInput::Kind::TouchDown : RawInput::Kind::TouchUp, position, pointerId));
}

void InputSystem::InjectTouchMove(int pointerId, Vec2 position) {
  if (pointerId == kMousePointerId) InjectMouseMove(position);
  else Apply(RawInput::At(RawInput::Kind::TouchMove, position, pointerId));
}

// The devices latch first because the choice of last device below reads their new state. It uses
// actions_ directly, so latching doesn't load the bindings.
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
  // The order sets the priority: finger, pad button, key, mouse. A key press and a mouse move in
  // one frame count as keyboard, and a frame with none of these keeps the previous device.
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
  // Replaces the initial Keyboard value; a last device of Mouse or Gamepad is left alone, and
  // passing false doesn't turn Touch back.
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

// Walks the pointers from the end to find the newest held finger. Pointer 0 is skipped because the
// mouse position is the fallback anyway.
Vec2 InputSystem::PointerPosition() const {
  for (auto it = pointers_.All().rbegin(); it != pointers_.All().rend(); ++it)
    if (it->id != kMousePointerId && it->held) return it->position;
  return mouse_.Position();
}

void InputSystem::UpdateActions() { actions().Update(keyboard_, gamepads_); }

ActionMap& InputSystem::actions() {
  if (!actionsLoaded_) {
    // Set before loading, so a file that fails to load isn't tried again on each call.
    actionsLoaded_ = true;
    actions_->Load(Files::AssetPath("input/bindings.json"));
  }
  return *actions_;
}

// Marks the bindings as loaded even on failure, so actions() won't bring in the default file
// afterwards; the caller must check the result.
bool InputSystem::LoadBindings(const std::string& path) {
  actionsLoaded_ = true;
  return actions_->Load(path);
}

bool InputSystem::LoadBindingsFromText(const std::string& json) {
  actionsLoaded_ = true;
  return actions_->LoadFromText(json);
}

void InputSystem::InjectAction(const std::string& action, bool down) {
  Apply(RawInput::Named(RawInput::Kind::Action, action, down));
}
void InputSystem::InjectAxis(const std::string& action, float value) {
  Apply(RawInput::Named(RawInput::Kind::Axis, action, false, value));
}

}  // namespace engine
