#pragma once
// Input scripts: a text file of timed steps that plays the game like a player would (presses,
// holds, pointer moves, clicks, touches, drags), waits for frames, seconds or named conditions,
// and takes screenshots. The format is described in docs/script-format.md.
//
// Reading a script checks every line first; a bad line is an error naming the file, the line
// number and the text, so nothing runs from a broken script.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/keyboard.h"
#include "engine/input/script_predicates.h"

namespace engine {

// A length of time in frames or in (unscaled) seconds.
struct ScriptDuration {
  bool frames = false;
  double amount = 0;
};

enum class ScriptStepKind {
  WaitFrames,   // duration
  WaitSeconds,  // duration
  WaitUntil,    // predicate, timeout
  Press,        // name (action); down this frame, up the next
  Hold,         // name; held until a release (or for duration when hasDuration)
  Release,      // name
  KeyPress,     // key
  KeyHold,      // key (duration optional)
  KeyRelease,   // key
  Axis,         // name, value (duration optional: back to 0 after it)
  PointerMove,  // a
  Click,        // a; the left button (pointer 0) down this frame, up the next
  Tap,          // a; a finger down this frame, up the next
  TouchDown,    // pointer, a
  TouchMove,    // pointer, a
  TouchUp,      // pointer
  Drag,         // a to b over duration (finger when touch is set)
  Screenshot,   // name (file)
  Log,          // name (message)
};

struct ScriptStep {
  ScriptStepKind kind = ScriptStepKind::Log;
  int line = 0;
  std::string text;  // the line as written, for messages
  std::string name;
  KeyCode key = 0;
  float value = 0;
  int pointer = 0;
  bool world = false;  // a and b are world coordinates (the camera converts them)
  std::string object;  // "at PATH": a is where that object shows on the screen when the step runs
  bool touch = false;
  Vec2 a, b;
  bool hasDuration = false;
  ScriptDuration duration;
  ScriptDuration timeout{false, 30.0};
  ScriptPredicate predicate;
};

struct Script {
  std::string name;  // file name, for messages
  std::vector<ScriptStep> steps;
};

struct ScriptParseResult {
  Script script;
  std::vector<std::string> errors;  // "FILE:LINE: 'TEXT': why", in line order
  bool ok() const { return errors.empty(); }
};

class ActionMap;

// With an action map, action names are checked too.
ScriptParseResult ParseScript(std::string_view text, const std::string& name = "script",
                              const ActionMap* actions = nullptr);
ScriptParseResult LoadScript(const std::string& path, const ActionMap* actions = nullptr);

// Splits a line into words; double quotes group words ("Move Horizontal") and a '#' outside
// quotes starts a comment. Sets *error on an unclosed quote.
std::vector<std::string> SplitScriptLine(std::string_view line, std::string* error);

}  // namespace engine
