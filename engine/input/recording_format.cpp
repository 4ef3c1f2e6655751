/*
 * Translates between raw inputs and the text lines of a recording. The Format functions write one
 * line each, without the line break. Reading has two entries: ParseTextLine takes lines that carry
 * JSON as raw text, and ParseWords takes lines already split into words. Both return true when the
 * line belongs to them, even if it is malformed, and then report the fault through why. What they
 * read goes either into the step, with isStep true, or into the RecordingInfo that describes the
 * whole session.
 */
#include "engine/input/recording_format.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/input/gamepads.h"
#include "engine/input/mouse.h"

namespace engine {
namespace {

// Indexed by the MouseButton value, so the order must match that enum.
const char* kMouseButtons[] = {"left", "right", "middle"};

// A word as the script reader splits it: quoted when it holds spaces, quotes or a '#'.
std::string Word(const std::string& text) {
  // An empty text is quoted too, otherwise the word would vanish from the line and the next one
  // would take its place.
  if (!text.empty() && text.find_first_of(" \t\"#\\") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) {
    // Quotes and backslashes get a backslash in front: a"b is written as "a\"b".
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

std::string Point(Vec2 p) { return FormatFloat(p.x) + " " + FormatFloat(p.y); }

// The whole word must be a number: "12" passes, while "12x" and an empty word fail.
bool ReadInt(const std::string& word, long long& out) {
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
  return ec == std::errc() && p == word.data() + word.size();
}

}  // namespace

std::string FormatFloat(float value) {
  // The shortest text that reads back as this very float ("0.6", not "0.600000024").
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  // to_chars writes no terminating zero, so the string is built from the range it returned.
  return std::string(buffer, end);
}

std::string FormatRawInput(const RawInput& r) {
  using K = RawInput::Kind;
  const std::string id = std::to_string(r.id);
  // A code outside the table is written as the left button, the same fallback Mouse::Index uses.
  const char* button = r.code >= 0 && r.code < kMouseButtonCount ? kMouseButtons[r.code] : "left";
  switch (r.kind) {
    case K::KeyDown: return "key down " + KeyName(r.key);
    case K::KeyUp: return "key up " + KeyName(r.key);
    case K::MouseMove: return "pointer move " + Point(r.position);
    case K::MouseDown: return std::string("mouse down ") + button;
    case K::MouseUp: return std::string("mouse up ") + button;
    case K::Wheel: return "wheel " + Point(r.position);
    case K::TouchDown: return "touch down " + id + " " + Point(r.position);
    case K::TouchMove: return "touch move " + id + " " + Point(r.position);
    case K::TouchUp: return "touch up " + id + " " + Point(r.position);
    case K::PadConnect: return "pad connect " + id + " " + Word(r.name);
    case K::PadDisconnect: return "pad disconnect " + id;
    case K::PadButton:
      return "pad button " + id + " " + GamepadButtonName(static_cast<GamepadButton>(r.code)) +
             (r.down ? " down" : " up");
    case K::PadAxis:
      return "pad axis " + id + " " + GamepadAxisName(static_cast<GamepadAxis>(r.code)) + " " + FormatFloat(r.value);
    case K::Action: return "action " + Word(r.name) + (r.down ? " down" : " up");
    case K::Axis: return "axis " + Word(r.name) + " " + FormatFloat(r.value);
    case K::FocusLost: return "focus lost";
  }
  return "focus lost";
}

std::string FormatDataLine(const std::string& file, const std::string& contents) {
  // JSON files go in as one compact line; anything else as a JSON string of its exact text.
  nlohmann::json j = nlohmann::json::parse(contents, nullptr, false);
  // A file that is itself a JSON string is wrapped once more as text. On reading, a string then
  // always means exact text; without this, a file holding "hi" would come back without its quotes.
  if (j.is_discarded() || j.is_string()) j = contents;
  // The indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid UTF-8
  // where dump would otherwise throw.
  return "data " + file + " " + j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

namespace recording {

bool ReadFloat(const std::string& word, float& out) {
  float v = 0;
  auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // from_chars also accepts "inf" and "nan", so the finite check is needed. On failure out keeps
  // its old value.
  if (ec != std::errc() || p != word.data() + word.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// The JSON has to come from the raw line, because splitting it into words would break it at its
// spaces and quotes. A false return means neither prefix matched, and the line is left for another
// reader.
bool ParseTextLine(std::string_view line, ScriptStep& s, RecordingInfo& info, bool& isStep, std::string& why) {
  auto rest = [&](std::size_t from) {
    std::size_t at = line.find_first_not_of(' ', from);
    return at == std::string_view::npos ? std::string_view() : line.substr(at);
  };
  isStep = false;
  if (line.starts_with("data ")) {
    std::string_view after = rest(5);
    std::size_t space = after.find(' ');
    std::string file(after.substr(0, space));
    // A missing value becomes an empty text, which does not parse, so it ends in the error below
    // instead of an exception.
    nlohmann::json j = nlohmann::json::parse(space == std::string_view::npos ? std::string_view() : after.substr(space),
                                             nullptr, false);
    // The name must be a plain file name: one with a slash or a leading dot, such as "../a", is
    // refused.
    if (file.empty() || file.find('/') != std::string::npos || file.starts_with(".") || j.is_discarded()) {
      why = "wants 'data FILE JSON' (a file of the data folder and its contents)";
      return true;
    }
    // A string gives back the file's exact text. Other JSON is laid out again with an indent of
    // two and a final line break, so its spacing may differ from the file that was recorded.
    info.data.emplace_back(file, j.is_string() ? j.get<std::string>() : j.dump(2) + "\n");
    return true;
  }
  if (line.starts_with("checkpoint ")) {
    std::size_t space = line.find(' ', 11);
    long long frame = 0;
    // The prefix is 11 characters long: in "checkpoint 120 {}" the next space is at 14, so the
    // number is the 3 characters from 11.
    std::string number(line.substr(11, space == std::string_view::npos ? std::string_view::npos : space - 11));
    std::string_view value = space == std::string_view::npos ? std::string_view() : rest(space);
    nlohmann::json j = nlohmann::json::parse(value, nullptr, false);
    if (!ReadInt(number, frame) || frame < 0 || !j.is_object()) {
      why = "wants 'checkpoint FRAME {state}'";
      return true;
    }
    s.kind = ScriptStepKind::Checkpoint;
    s.frame = frame;
    // Dumped again in compact form, so spacing in the line does not reach the step.
    s.name = j.dump();
    isStep = true;
    return true;
  }
  return false;
}

// w must hold at least the verb, and i must already stand past it, because the helpers read w[i]
// and move i on. When the verb is not handled here, i and s.kind are handed back unchanged.
bool ParseWords(const std::vector<std::string>& w, std::size_t& i, ScriptStep& s, RecordingInfo& info, bool& isStep,
                std::string& why) {
  using K = RawInput::Kind;
  const std::string& verb = w[0];
  // Past the end this gives an empty word, which the number, direction and fixed word checks
  // refuse, so a line cut short is reported as malformed.
  auto word = [&]() -> std::string { return i < w.size() ? w[i++] : std::string(); };
  auto number = [&](long long& out, const char* what) {
    std::string text = word();
    if (ReadInt(text, out)) return true;
    why = std::string("wants ") + what;
    return false;
  };
  auto real = [&](float& out, const char* what) {
    std::string text = word();
    if (ReadFloat(text, out)) return true;
    why = std::string("wants ") + what;
    return false;
  };
  auto downOrUp = [&](bool& down) {
    std::string text = word();
    down = text == "down";
    if (text == "down" || text == "up") return true;
    why = "wants down or up";
    return false;
  };
  // Raw is the default for the branches below; the old kind is kept for the case where none of
  // them takes the line.
  const ScriptStepKind before = s.kind;
  isStep = true;
  s.kind = ScriptStepKind::Raw;
  long long n = 0;
  if (verb == "recording") {
    isStep = false;
    if (!number(n, "a format version") || n != 1) {
      why = "this build reads recordings of version 1";
      return true;
    }
    info.version = 1;
    return true;
  }
  if (verb == "start") {
    isStep = false;
    // The tests run from left to right and each takes the next word, so their order is the order
    // of the line. The seed must fit 32 bits: 4294967295 passes, 4294967296 does not.
    if (word() != "scene" || (info.scene = word()).empty() || word() != "seed" || !number(n, "a seed") || n < 0 ||
        n > 0xffffffffLL)
      why = "wants 'start scene NAME seed N'";
    info.seed = static_cast<std::uint32_t>(n);
    return true;
  }
  // Only "touch screen" is taken. "touch down 1 5 5" falls through with i unmoved, for the script
  // reader.
  if (verb == "touch" && i < w.size() && w[i] == "screen") {
    ++i;
    isStep = false;
    const std::string answer = word();
    if (answer != "yes" && answer != "no") why = "wants 'touch screen yes|no'";
    info.touchScreen = answer == "yes";
    return true;
  }
  if (verb == "end") {
    isStep = false;
    info.complete = true;
    return true;
  }
  if (verb == "frame") {
    if (i < w.size() && w[i] == "time") {
      ++i;
      s.kind = ScriptStepKind::FrameTime;
      // A fixed frame time must be above 0, whereas the measured time of a "took" line below may
      // be 0.
      if (real(s.value, "a frame time in seconds") && (s.value <= 0 || s.value > 1))
        why = "a frame time is above 0 and at most 1 s";
      return true;
    }
    s.kind = ScriptStepKind::FrameEnd;
    if (!number(s.frame, "'frame N took SECONDS'") || word() != "took" || !real(s.value, "'frame N took SECONDS'") ||
        s.value < 0 || s.value > 1)
      why = "wants 'frame N took SECONDS'";
    return true;
  }
  if (verb == "screen") {
    s.kind = ScriptStepKind::Screen;
    long long width = 0, height = 0;
    if (!number(width, "'screen WIDTH HEIGHT'") || !number(height, "'screen WIDTH HEIGHT'") || width < 1 ||
        height < 1 || width > 16384 || height > 16384)
      why = "wants 'screen WIDTH HEIGHT' in pixels";
    s.a = {static_cast<float>(width), static_cast<float>(height)};
    return true;
  }
  if (verb == "mouse") {
    std::string sub = word(), button = word();
    // The numbers are the MouseButton values and match the order of kMouseButtons; -1 marks an
    // unknown name.
    int b = button == "left" ? 0 : button == "right" ? 1 : button == "middle" ? 2 : -1;
    if ((sub != "down" && sub != "up") || b < 0) {
      why = "wants 'mouse down|up left|right|middle'";
      return true;
    }
    s.raw = RawInput::Of(sub == "down" ? K::MouseDown : K::MouseUp, 0, b);
    return true;
  }
  if (verb == "wheel") {
    s.raw = RawInput::Of(K::Wheel);
    // Stops at the first bad number, so y is read only after a good x.
    if (!real(s.raw.position.x, "'wheel X Y'")) return true;
    real(s.raw.position.y, "'wheel X Y'");
    return true;
  }
  if (verb == "focus") {
    if (word() != "lost") why = "wants 'focus lost'";
    s.raw = RawInput::Of(K::FocusLost);
    return true;
  }
  if (verb == "action") {
    std::string name = word();
    bool down = false;
    if (name.empty()) {
      why = "wants 'action NAME down|up'";
      return true;
    }
    if (downOrUp(down)) s.raw = RawInput::Named(K::Action, name, down);
    return true;
  }
  if (verb == "pad") {
    std::string sub = word();
    long long id = 0;
    if (!number(id, "a pad number")) return true;
    if (sub == "connect") {
      std::string name = word();
      // An empty name, which Word writes as a pair of quotes, gets a general one here.
      s.raw = RawInput::Named(K::PadConnect, name.empty() ? "Game pad" : name, true, 0, static_cast<int>(id));
    } else if (sub == "disconnect") {
      s.raw = RawInput::Of(K::PadDisconnect, static_cast<int>(id));
    } else if (sub == "button") {
      int b = GamepadButtonFromName(word());
      bool down = false;
      // A negative index means the name is unknown; the direction is then not read, so its message
      // cannot replace this one.
      if (b < 0) {
        why = "unknown pad button";
      } else if (downOrUp(down)) {
        s.raw = RawInput::Pad(K::PadButton, static_cast<int>(id), b, down);
      }
    } else if (sub == "axis") {
      int a = GamepadAxisFromName(word());
      float v = 0;
      if (a < 0) {
        why = "unknown pad axis";
      } else if (real(v, "an axis value")) {
        s.raw = RawInput::Pad(K::PadAxis, static_cast<int>(id), a, false, v);
      }
    } else {
      why = "wants 'pad connect|disconnect|button|axis ID ...'";
    }
    return true;
  }
  // The next word is looked at before it is taken, so other forms of "key" reach the script reader
  // with i unmoved.
  if (verb == "key" && i < w.size() && (w[i] == "down" || w[i] == "up")) {
    const bool down = word() == "down";
    std::string name = word();
    KeyCode key = KeyFromName(name);
    if (key == keys::kUnknown) {
      why = "unknown key '" + name + "'";
      return true;
    }
    s.raw = RawInput::Key(key, down);
    return true;
  }
  s.kind = before;  // not a recording's line: the script reader goes on with it
  return false;
}

}  // namespace recording
}  // namespace engine
