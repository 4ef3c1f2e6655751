#pragma once
// Input scripts: a text file of timed steps that plays the game like a player would (presses,
// holds, pointer moves, clicks, touches, drags), waits for frames, seconds or named conditions,
// and takes screenshots. The format is described in docs/script-format.md.
//
// Reading a script checks every line first; a bad line is an error naming the file, the line
// number and the text, so nothing runs from a broken script.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/keyboard.h"
#include "engine/input/raw_input.h"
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
  FrameTime,    // value: the fixed frame time from now on (a window's frame times, played headless)
  // A recording's own (docs/script-format.md, "Recordings"):
  Raw,         // raw: one input as the devices took it
  Screen,      // a: the screen size (width, height) from this frame on
  Checkpoint,  // frame (after which), name (the state as JSON)
  FrameEnd,    // frame, value (its time step): the steps above were that frame's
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
  bool hasPoint = false;  // a point was given (a "touch up" without one lifts where it is)
  Vec2 a, b;
  bool hasDuration = false;
  ScriptDuration duration;
  ScriptDuration timeout{false, 30.0};
  ScriptPredicate predicate;
  RawInput raw;
  long long frame = 0;
};

// What a recording carries besides its frames: where and how the session started.
struct RecordingInfo {
  int version = 0;  // 0: the script is no recording
  std::string scene;
  std::uint32_t seed = 0;
  int touchScreen = -1;  // the session played with touch in use (1) or not (0); -1: not said
  std::vector<std::pair<std::string, std::string>> data;  // data-folder files: name, contents
  long long frames = 0;                                   // complete frames
  bool complete = false;                                  // it ends with "end" (the recorder stopped in good order)
  std::string cut;           // what was left off after the last complete frame, if anything
  long long finalFrame = 0;  // the checkpoint after the last frame (complete recordings)
  std::string finalCheckpoint;
};

struct Script {
  std::string name;  // file name, for messages
  std::vector<ScriptStep> steps;
  RecordingInfo recording;
};

// A recording's lines for one raw input and for its data files (the parser reads them back).
std::string FormatRawInput(const RawInput& input);
std::string FormatDataLine(const std::string& file, const std::string& contents);
// A float written so that reading it back gives the very same float.
std::string FormatFloat(float value);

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
