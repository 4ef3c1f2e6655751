#pragma once
// The input system of one engine: raw devices (keyboard, mouse, touch pointers, game pads), the
// action-mapping layer on top of them, and the entry point for device events.
//
// The platform hands every polled event to HandleEvent() during frame step 1 (PollInput). At the
// end of that step the system latches: what happened since the last frame becomes this frame's
// down/held/up state, fixed until the next frame. Scripted input feeds the same entry points
// (synthetic events, or Inject* below) before the latch, so a script drives the real game.
//
// Mobile build: the mouse's left button is pointer 0 and fingers are pointers 1, 2, ...; the
// platform's own touch-to-mouse and mouse-to-touch emulation is switched off so nothing counts
// twice (ConfigurePlatformHints(), called before the window opens).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/input/gamepads.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/pointers.h"
#include "engine/input/raw_input.h"

union SDL_Event;

namespace engine {

class ActionMap;

// The kind of device the player used last (see InputSystem::lastDevice).
enum class InputDevice { Keyboard, Mouse, Touch, Gamepad };

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

class InputSystem {
 public:
  // Hook order inside FrameStage::PollInput: the platform polls at 0, scripts inject at
  // kScriptOrder, the latch runs last.
  static constexpr int kScriptOrder = 500;
  static constexpr int kLatchOrder = 1000;
  // Inside FrameStage::InputUpdate: feeds, then the action map, after the other hooks of that
  // stage (the pointer routing at 0), so an on-screen button pressed this frame feeds this
  // frame's actions. Game code reads them from Update on.
  static constexpr int kActionOrder = 1000;

  explicit InputSystem(Engine& engine);
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem& Get();  // the current engine's
  static InputSystem* TryGet();

  // Sets the platform hints that keep touches and mouse events apart. Call before the window opens.
  static void ConfigurePlatformHints();
  // Windowed runs: opens the game-pad subsystem with our mapping file (assets/input/).
  bool OpenDevices(std::string* error = nullptr);

  // One polled platform event (keys, mouse, fingers, pads, focus). Others are ignored.
  void HandleEvent(const SDL_Event& event);

  // Window size in pixels: finger positions arrive normalised and are scaled by it.
  void SetScreenSize(ScreenSize size) { screen_ = size; }
  ScreenSize GetScreenSize() const { return screen_; }

  const Keyboard& keyboard() const { return keyboard_; }
  const Mouse& mouse() const { return mouse_; }
  const Pointers& pointers() const { return pointers_; }
  const Gamepads& gamepads() const { return gamepads_; }
  Gamepads& gamepads() { return gamepads_; }
  // The mouse buttons as the game asks for them on this mobile build: the left button also
  // answers for any finger (a touch is a click); right and middle are the mouse's alone.
  bool PointerButton(MouseButton button) const;
  bool PointerButtonDown(MouseButton button) const;
  bool PointerButtonUp(MouseButton button) const;
  // Where the player points: the newest finger still touching, else the mouse.
  Vec2 PointerPosition() const;

  // The device the player used last: a finger going down, a pad button or stick, a key, a mouse
  // button or movement (latched with the frame; scripted actions count for no device). Before
  // any input: Touch on a machine with a touch screen, else Keyboard.
  InputDevice lastDevice() const { return lastDevice_; }
  // Whether on-screen touch controls belong on this machine: it has a touch screen, or a finger
  // has touched since the start.
  bool TouchInUse() const { return touchScreen_ || touchSeen_; }
  // Windowed runs tell whether the machine has a touch screen (headless runs have none).
  void SetTouchScreenPresent(bool present);

  // The action map; the first call loads assets/input/bindings.json unless LoadBindings ran.
  ActionMap& actions();
  bool LoadBindings(const std::string& path);
  bool LoadBindingsFromText(const std::string& json);
  // The action map (loads assets/input/bindings.json the first time it is asked for).

  // Synthetic input (scripts, tests): the same raw path as device events, latched at frame start.
  void InjectKey(KeyCode key, bool down);
  void InjectMouseMove(Vec2 position);
  void InjectMouseButton(MouseButton button, bool down);
  void InjectTouch(int pointerId, Vec2 position, bool down);
  void InjectTouchMove(int pointerId, Vec2 position);
  void InjectAction(const std::string& action, bool down);
  void InjectAxis(const std::string& action, float value);

  // Every raw input, from devices and scripts alike, ends up here; the observer (a recorder)
  // hears each one after the devices took it. A replay calls Apply with what was recorded.
  void Apply(const RawInput& input);
  using RawObserver = std::function<void(const RawInput&)>;
  void SetRawObserver(RawObserver observer);

  // Frame step 1 end: latch every device. Public for tests that drive the system without frames.
  void Latch();
  // Frame step 5: software-controller feeds, then every player's actions.
  void UpdateActions();

 private:
  int FingerPointer(long long fingerId, bool create);
  void ReleaseFinger(long long fingerId);

  Engine& engine_;
  Keyboard keyboard_;
  Mouse mouse_;
  Pointers pointers_;
  Gamepads gamepads_;
  std::unique_ptr<ActionMap> actions_;
  bool actionsLoaded_ = false;
  ScreenSize screen_;
  struct Finger {
    long long fingerId;
    int pointerId;
  };
  std::vector<Finger> fingers_;
  RawObserver observer_;
  HookId latchHook_ = 0, actionHook_ = 0;
  InputDevice lastDevice_ = InputDevice::Keyboard;
  bool touchScreen_ = false;
  bool touchSeen_ = false;
};

}  // namespace engine
