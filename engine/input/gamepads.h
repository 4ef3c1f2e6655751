#pragma once
// Game pads: every connected controller with its buttons (down/held/up per frame) and axes.
// Controllers come and go at any time; the platform's controller database (our own mapping file
// in assets/input/) turns each device's raw buttons into the common layout below.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/raw_input.h"

namespace engine {

// The common layout (same order as the platform's controller buttons and axes).
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
};
inline constexpr int kGamepadButtonCount = 15;
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kGamepadAxisCount = 6;

// "a", "b", "start", "dpup", "leftshoulder" ... / "leftx", "lefty", "lefttrigger" ...; -1 if unknown.
int GamepadButtonFromName(std::string_view name);
int GamepadAxisFromName(std::string_view name);
const char* GamepadButtonName(GamepadButton button);
const char* GamepadAxisName(GamepadAxis axis);

struct Gamepad {
  int instanceId = -1;
  std::string name;
  std::array<bool, kGamepadButtonCount> held{}, down{}, up{};
  std::array<float, kGamepadAxisCount> axes{};  // sticks -1..1 (y down), triggers 0..1

  bool Held(GamepadButton b) const { return held[static_cast<int>(b)]; }
  bool Down(GamepadButton b) const { return down[static_cast<int>(b)]; }
  bool Up(GamepadButton b) const { return up[static_cast<int>(b)]; }
  float Axis(GamepadAxis a) const { return axes[static_cast<int>(a)]; }
};

class Gamepads {
 public:
  Gamepads() = default;
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // Opens the controller subsystem, loads the mapping file and every pad already plugged in.
  // Windowed runs only; headless runs and tests use Connect() with virtual pads.
  bool OpenDevices(const std::string& mappingFile, std::string* error);
  void CloseDevices();

  // Raw side. Instance ids are the platform's; tests pick any unused number.
  void Connect(int instanceId, std::string name, void* device = nullptr);
  void Disconnect(int instanceId);
  void SetButton(int instanceId, GamepadButton button, bool held);
  void SetAxis(int instanceId, GamepadAxis axis, float value);
  // Device events: added (device index), removed (instance id).
  void OnDeviceAdded(int deviceIndex);
  void OnDeviceRemoved(int instanceId);
  void Latch();
  // Hears every raw change above (connects, buttons, axes) as it is taken in.
  void SetObserver(std::function<void(const RawInput&)> observer) { observer_ = std::move(observer); }
  // The pads plugged in now (raw side, before the next latch): instance id and name.
  std::vector<std::pair<int, std::string>> Plugged() const;

  // This frame's pads, in the order they were connected.
  const std::vector<Gamepad>& All() const { return frame_; }
  const Gamepad* Find(int instanceId) const;
  bool AnyButtonHeld() const;
  bool AnyButtonDown() const;

  Event<const Gamepad&> connected;  // raised at the latch of the frame that first shows it
  Event<int> disconnected;          // instance id

 private:
  struct Raw {
    int instanceId;
    std::string name;
    void* device;
    std::array<bool, kGamepadButtonCount> held{}, pendingDown{}, pendingUp{};
    std::array<float, kGamepadAxisCount> axes{};
    bool announced = false;
  };
  Raw* FindRaw(int instanceId);
  std::vector<Raw> raw_;
  std::vector<Gamepad> frame_;
  std::vector<int> pendingDisconnects_;
  bool devicesOpen_ = false;
  std::function<void(const RawInput&)> observer_;
};

}  // namespace engine
