#pragma once
// One raw input as the devices take it in between two frames: a key, the mouse, a finger (by
// pointer id), a game pad, or an action or axis injected by a script. Everything that reaches the
// devices goes through InputSystem::Apply as one of these, so a recorder sees exactly what the
// frame latched and a replay feeds the very same calls back.

#include <string>

#include "engine/core/math.h"
#include "engine/input/keyboard.h"

namespace engine {

struct RawInput {
  enum class Kind {
    KeyDown,        // key
    KeyUp,          // key
    MouseMove,      // position
    MouseDown,      // code (MouseButton)
    MouseUp,        // code
    Wheel,          // position (the amount scrolled)
    TouchDown,      // id (pointer), position
    TouchMove,      // id, position
    TouchUp,        // id, position
    PadConnect,     // id (instance), name
    PadDisconnect,  // id
    PadButton,      // id, code (GamepadButton), down
    PadAxis,        // id, code (GamepadAxis), value
    Action,         // name, down
    Axis,           // name, value
    FocusLost,      // every key, button and finger lets go
  };
  Kind kind = Kind::KeyDown;
  KeyCode key = 0;
  int id = 0;
  int code = 0;
  bool down = false;
  float value = 0;
  Vec2 position;
  std::string name;

  static RawInput Of(Kind kind, int id = 0, int code = 0) {
    RawInput r;
    r.kind = kind;
    r.id = id;
    r.code = code;
    return r;
  }
  static RawInput Key(KeyCode key, bool down) {
    RawInput r = Of(down ? Kind::KeyDown : Kind::KeyUp);
    r.key = key;
    return r;
  }
  static RawInput At(Kind kind, Vec2 position, int id = 0) {
    RawInput r = Of(kind, id);
    r.position = position;
    return r;
  }
  static RawInput Pad(Kind kind, int id, int code, bool down, float value = 0) {
    RawInput r = Of(kind, id, code);
    r.down = down;
    r.value = value;
    return r;
  }
  static RawInput Named(Kind kind, std::string name, bool down, float value = 0, int id = 0) {
    RawInput r = Of(kind, id);
    r.name = std::move(name);
    r.down = down;
    r.value = value;
    return r;
  }
};

}  // namespace engine
