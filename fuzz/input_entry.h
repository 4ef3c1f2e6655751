#pragma once
// The input loaders as the fuzzers drive them: input scripts and the bindings file. Each takes
// arbitrary bytes and must never crash or hang; what it accepts must also behave.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/action_map.h"
#include "engine/input/gamepads.h"
#include "engine/input/keyboard.h"
#include "engine/input/script.h"

namespace fennow::fuzz {

enum class InputOutcome { Accepted, Rejected };

[[noreturn]] inline void InputCheckBroke(const char* what) {
  std::fprintf(stderr, "input check broke: %s\n", what);
  std::abort();
}

// Scripts: every error names the file and a line; accepted steps come in line order.
inline InputOutcome FeedScript(std::string_view text) {
  static engine::ActionMap* actions = [] {
    auto* map = new engine::ActionMap();
    map->LoadFromText(R"({"actions": {"buttons": ["Confirm", "Sprint"], "axes": ["Move Horizontal"]}})");
    return map;
  }();
  engine::ScriptParseResult r = engine::ParseScript(text, "fuzz.txt", actions);
  for (const std::string& e : r.errors)
    if (e.rfind("fuzz.txt:", 0) != 0) InputCheckBroke("an error without its file and line");
  int last = 0;
  for (const engine::ScriptStep& s : r.script.steps) {
    if (s.line <= last) InputCheckBroke("steps out of line order");
    last = s.line;
  }
  return r.ok() ? InputOutcome::Accepted : InputOutcome::Rejected;
}

// Bindings: load, then evaluate a frame with a key, a pad button and a stick, and ask every
// action of every player; values stay within -1..1.
inline InputOutcome FeedBindings(std::string_view text) {
  engine::ActionMap map;
  bool ok = map.LoadFromText(text, "fuzz.json");
  engine::Keyboard keyboard;
  keyboard.Press(engine::keys::kSpace);
  keyboard.Press(engine::keys::kLeft);
  keyboard.Latch();
  engine::Gamepads pads;
  pads.Connect(1, "pad");
  pads.SetButton(1, engine::GamepadButton::A, true);
  pads.SetAxis(1, engine::GamepadAxis::LeftX, -0.7f);
  pads.Latch();
  for (auto& p : map.Players())
    for (std::size_t c = 0; c < p->SoftwareControllerCount(); ++c)
      for (const std::string& axis : p->GetSoftwareController(c)->axisNames())
        p->GetSoftwareController(c)->SetAxis(axis, 0.9f);
  map.Update(keyboard, pads);
  map.Update(keyboard, pads);
  for (auto& p : map.Players())
    for (std::size_t a = 0; a < map.ActionCount(); ++a) {
      const std::string& name = map.ActionName(static_cast<int>(a));
      float v = p->GetAxisRaw(name);
      if (!(v >= -1.0f && v <= 1.0f)) InputCheckBroke("an axis value out of range");
      p->GetButtonDown(name);
      p->GetAxisDown(name);
    }
  return ok ? InputOutcome::Accepted : InputOutcome::Rejected;
}

}  // namespace fennow::fuzz
