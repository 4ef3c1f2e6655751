/*
 * Turns script text into a list of steps, one line at a time, and records an error for a bad line
 * instead of stopping there. A line is first offered whole to the recording reader, then split
 * into words and matched against the recording verbs, the built-in verbs and last the step names
 * the game registered. The small readers share one word index and move it past what they used, so
 * a line with words left over is refused. If the text turns out to be a recording, the steps after
 * its last complete frame are taken off at the end.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/core/files.h"
#include "engine/input/action_map.h"
#include "engine/input/recording_format.h"
#include "engine/input/script.h"

namespace engine {

// Quotes and '#' count only at the start of a word: a#b stays one word, while "a b" in quotes
// gives a b without them. Later checks therefore cannot tell a quoted word from a bare one, and ""
// gives an empty word.
std::vector<std::string> SplitScriptLine(std::string_view line, std::string* error) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    unsigned char c = static_cast<unsigned char>(line[i]);
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        // A backslash takes the next character as it stands, so \" puts a quote in the word. As
        // the last character of the line it is kept like any other, and the quote is then reported
        // as unclosed.
        if (d == '\\' && i < line.size()) {
          word.push_back(line[i++]);
        } else if (d == '"') {
          closed = true;
          break;
        } else {
          word.push_back(d);
        }
      }
      if (!closed) {
        // The words read so far are dropped too, so only the error text tells this result from
        // that of an empty line.
        if (error) *error = "unclosed quote";
        return {};
      }
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) word.push_back(line[i++]);
    }
    words.push_back(std::move(word));
  }
  return words;
}

namespace {

// The whole word has to be the number: from_chars stops at the first character that does not fit,
// so "3x" fails on the end pointer. It takes no leading '+', and "inf" and "nan" fall to the
// isfinite test.
std::optional<double> Number(const std::string& s) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

bool IsFrameUnit(const std::string& u) { return u == "frame" || u == "frames" || u == "f"; }
bool IsSecondUnit(const std::string& u) {
  return u == "s" || u == "sec" || u == "secs" || u == "second" || u == "seconds";
}

// Reads "N frames", "N s", "0.5s", "10f" at words[i]; advances i.
bool ParseDuration(const std::vector<std::string>& w, std::size_t& i, ScriptDuration& out, std::string& why) {
  if (i >= w.size()) {
    why = "wants a duration (N frames or N seconds)";
    return false;
  }
  std::string amount = w[i], unit;
  // "10f" splits into "10" and "f". A word of digits alone finds no split, so the next word is the
  // unit. An exponent does not work here: "1e3s" gives the unit "e3s", which is refused below.
  std::size_t split = amount.find_first_not_of("0123456789.+-");
  if (split != std::string::npos && split > 0) {
    unit = amount.substr(split);
    amount = amount.substr(0, split);
    ++i;
  } else {
    ++i;
    if (i >= w.size()) {
      why = "'" + amount + "' wants a unit (frames or seconds)";
      return false;
    }
    unit = w[i++];
  }
  auto n = Number(amount);
  // Zero is allowed, and a wait of zero passes on its first check.
  if (!n || *n < 0) {
    why = "'" + amount + "' is not a duration";
    return false;
  }
  if (IsFrameUnit(unit)) {
    // "2.0 frames" passes and "2.5 frames" does not; seconds may have a fraction.
    if (*n != std::floor(*n)) {
      why = "a number of frames is a whole number";
      return false;
    }
    out = {true, *n};
  } else if (IsSecondUnit(unit)) {
    out = {false, *n};
  } else {
    why = "unknown unit '" + unit + "' (frames or seconds)";
    return false;
  }
  return true;
}

// The index moves only on success, so after an error it still points at the bad word. The text in
// what is used only when the word is missing.
bool ParseFloat(const std::vector<std::string>& w, std::size_t& i, float& out, std::string& why, const char* what) {
  if (i >= w.size()) {
    why = std::string("wants ") + what;
    return false;
  }
  auto n = Number(w[i]);
  if (!n) {
    why = "'" + w[i] + "' is not a number";
    return false;
  }
  // Tested on the double before it is narrowed, since a value such as 1e300 fits a double but no
  // float.
  if (std::fabs(*n) > 1e7) {
    why = "'" + w[i] + "' is out of range";
    return false;
  }
  // The float the text names, exactly (a recording's positions read back bit for bit).
  if (!recording::ReadFloat(w[i], out)) out = static_cast<float>(*n);
  ++i;
  return true;
}

// [world|screen] X Y, or (where an object may stand for the point) "at PATH"
bool ParsePoint(const std::vector<std::string>& w, std::size_t& i, bool& world, Vec2& p, std::string& why,
                bool allowSpace = true, std::string* object = nullptr) {
  // Callers that pass no object, as drag does, get "at" refused below as not a number. On this
  // path p and world keep the values they came with; the place is looked up when the step runs.
  if (object && i < w.size() && w[i] == "at") {
    if (i + 1 >= w.size() || w[i + 1].empty()) {
      why = "wants 'at OBJECT' (an object path)";
      return false;
    }
    *object = w[i + 1];
    i += 2;
    return true;
  }
  // Without a space word, world keeps the caller's value. Drag relies on this: its second point is
  // read with allowSpace off and so shares the space of the first, as in "drag world 1 2 3 4".
  if (allowSpace && i < w.size() && (w[i] == "world" || w[i] == "screen")) world = w[i++] == "world";
  return ParseFloat(w, i, p.x, why, "X Y coordinates") && ParseFloat(w, i, p.y, why, "X Y coordinates");
}

// A recording replays whole frames only: what follows its last "frame N took" line is an
// unfinished frame (the recorder stopped or crashed in it), except the closing checkpoint of a
// recording that ends with "end".
void FinishRecording(Script& script) {
  RecordingInfo& info = script.recording;
  auto last = std::find_if(script.steps.rbegin(), script.steps.rend(),
                           [](const ScriptStep& s) { return s.kind == ScriptStepKind::FrameEnd; });
  // Counts the steps up to and including the last FrameEnd: found at index 4 of 7 steps, keep is
  // 5. With no FrameEnd, last equals rend and keep is 0, so nothing is left to replay.
  const std::size_t keep = static_cast<std::size_t>(script.steps.rend() - last);
  info.frames = keep > 0 ? script.steps[keep - 1].frame : 0;
  std::size_t unfinished = 0;
  for (std::size_t k = keep; k < script.steps.size(); ++k) {
    const ScriptStep& s = script.steps[k];
    // The closing checkpoint has to be copied out here, because the resize below drops it with the
    // other steps past the last frame. In a recording without "end" it counts as unfinished like
    // the rest.
    if (info.complete && s.kind == ScriptStepKind::Checkpoint) {
      info.finalFrame = s.frame;
      info.finalCheckpoint = s.name;
    } else {
      ++unfinished;
    }
  }
  // A cut last line may already be noted in info.cut, and both are then told: "2 step(s) of an
  // unfinished frame and an unfinished line".
  if (unfinished > 0)
    info.cut =
        std::to_string(unfinished) + " step(s) of an unfinished frame" + (info.cut.empty() ? "" : " and " + info.cut);
  script.steps.resize(keep);
}

}  // namespace

// Good lines still give steps when others fail, so a caller must look at ok() before running the
// script. Without an action map, neither action names nor their types are checked.
ScriptParseResult ParseScript(std::string_view text, const std::string& name, const ActionMap* actions) {
  ScriptParseResult result;
  result.script.name = name;
  RecordingInfo& info = result.script.recording;
  int lineNo = 0;
  std::size_t pos = 0;
  // With <= the text after a final newline gets a pass of its own as an empty line, which adds no
  // step and no error.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) {
      end = text.size();
      // A recording cut short mid-write: its unfinished last line is not read.
      if (info.version > 0 && pos < text.size()) {
        // The test is the missing newline alone, so in a recording even an "end" line counts only
        // once its newline is written.
        info.cut = "an unfinished line";
        break;
      }
    }
    std::string_view raw = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string lineText(raw);
    while (!lineText.empty() && std::isspace(static_cast<unsigned char>(lineText.back()))) lineText.pop_back();
    std::size_t lead = lineText.find_first_not_of(" \t");
    lineText = lead == std::string::npos ? std::string() : lineText.substr(lead);

    std::string why;
    // Only records the error; the code that calls it has to go on to the next line itself.
    auto fail = [&](const std::string& reason) {
      result.errors.push_back(name + ":" + std::to_string(lineNo) + ": '" + lineText + "': " + reason);
    };
    {
      ScriptStep s;
      s.line = lineNo;
      s.text = lineText;
      bool isStep = false;
      // This has to come before the split into words, which would strip the quotes of the JSON and
      // cut it at a '#'. It works on a step of its own, so nothing it filled in reaches the word
      // path.
      if (recording::ParseTextLine(lineText, s, info, isStep, why)) {
        if (!why.empty()) fail(why);
        else if (isStep) result.script.steps.push_back(std::move(s));
        continue;
      }
    }
    std::vector<std::string> w = SplitScriptLine(lineText, &why);
    if (!why.empty()) {
      fail(why);
      continue;
    }
    // Blank lines and lines with only a comment end here.
    if (w.empty()) continue;

    ScriptStep s;
    s.line = lineNo;
    s.text = lineText;
    // Index of the next unread word, just past the verb. Each branch must leave it behind whatever
    // it used, or the leftover check at the end refuses the line.
    std::size_t i = 1;
    const std::string& verb = w[0];
    bool ok = true;

    auto needAction = [&](ScriptStepKind kind) {
      if (i >= w.size()) {
        why = "wants an action name";
        return false;
      }
      s.kind = kind;
      s.name = w[i++];
      if (actions && !actions->HasAction(s.name)) {
        why = "no input action named '" + s.name + "'";
        return false;
      }
      return true;
    };
    // A missing "for" is no error here. In "hold Jump 10 frames" the 10 is left unread, and the
    // leftover check reports it.
    auto optionalFor = [&]() {
      if (i < w.size() && w[i] == "for") {
        ++i;
        s.hasDuration = true;
        return ParseDuration(w, i, s.duration, why);
      }
      return true;
    };

    // The verbs below leave this true. A recording line that only fills the info can clear it, and
    // then no step is added.
    bool isStep = true;
    if (recording::ParseWords(w, i, s, info, isStep, why)) {
      ok = why.empty();
    } else if (verb == "wait") {
      if (i < w.size() && w[i] == "until") {
        ++i;
        s.kind = ScriptStepKind::WaitUntil;
        std::vector<std::string> cond(w.begin() + static_cast<std::ptrdiff_t>(i), w.end());
        // A trailing "timeout DURATION".
        for (std::size_t t = 0; t < cond.size(); ++t) {
          // The first word "timeout" ends the condition, quoted or not. In "wait until scene is
          // Town timeout 5 s" it is word 3 of the condition: the duration is read from word 4 and
          // the condition is cut back to its first three words. Without it the step keeps its
          // default of 30 seconds.
          if (cond[t] != "timeout") continue;
          std::size_t k = t + 1;
          if (!ParseDuration(cond, k, s.timeout, why)) {
            ok = false;
          } else if (k != cond.size()) {
            why = "unexpected '" + cond[k] + "' after the timeout";
            ok = false;
          }
          cond.resize(t);
          break;
        }
        if (ok && cond.empty()) {
          why = "wants a condition after 'wait until'";
          ok = false;
        }
        if (ok) {
          // The factory runs now, while the script is read, so wrong arguments are an error of
          // this line and not a failure in the middle of a run.
          s.predicate = ScriptPredicates::Build(cond, &why);
          ok = static_cast<bool>(s.predicate);
        }
        // The condition was read from a copy, so the index is moved to the end by hand.
        i = w.size();
      } else {
        ok = ParseDuration(w, i, s.duration, why);
        // The unit decides the kind, so this follows the parse: "wait 10f" gives WaitFrames and
        // "wait 0.5s" WaitSeconds.
        s.kind = s.duration.frames ? ScriptStepKind::WaitFrames : ScriptStepKind::WaitSeconds;
      }
    } else if (verb == "press") {
      ok = needAction(ScriptStepKind::Press);
    } else if (verb == "hold") {
      ok = needAction(ScriptStepKind::Hold) && optionalFor();
    } else if (verb == "release") {
      ok = needAction(ScriptStepKind::Release);
    } else if (verb == "key") {
      static const std::pair<const char*, ScriptStepKind> kinds[] = {{"press", ScriptStepKind::KeyPress},
                                                                     {"hold", ScriptStepKind::KeyHold},
                                                                     {"release", ScriptStepKind::KeyRelease}};
      const ScriptStepKind* kind = nullptr;
      if (i < w.size())
        for (const auto& [word, k] : kinds)
          if (w[i] == word) kind = &k;
      if (!kind) {
        why = "wants 'key press|hold|release KEY'";
        ok = false;
      } else {
        s.kind = *kind;
        ++i;
        if (i >= w.size()) {
          why = "wants a key name";
          ok = false;
        } else {
          s.name = w[i++];
          s.key = KeyFromName(s.name);
          // Key names are checked on every parse, unlike action names, which need the map.
          if (s.key == keys::kUnknown) {
            why = "unknown key '" + s.name + "'";
            ok = false;
          } else if (s.kind == ScriptStepKind::KeyHold) {
            ok = optionalFor();
          }
        }
      }
    } else if (verb == "axis") {
      ok = needAction(ScriptStepKind::Axis) && ParseFloat(w, i, s.value, why, "a value from -1 to 1");
      if (ok && (s.value < -1 || s.value > 1)) {
        why = "an axis value is from -1 to 1";
        ok = false;
      }
      // Reached only when needAction has found the name in the map, so the index lookup is for a
      // known action.
      if (ok && actions && actions->TypeOf(actions->ActionIndex(s.name)) != ActionType::Axis) {
        why = "'" + s.name + "' is a button action, not an axis";
        ok = false;
      }
      ok = ok && optionalFor();
    } else if (verb == "pointer") {
      if (i < w.size() && w[i] == "move") {
        ++i;
        s.kind = ScriptStepKind::PointerMove;
        ok = ParsePoint(w, i, s.world, s.a, why, true, &s.object);
      } else {
        why = "wants 'pointer move X Y'";
        ok = false;
      }
    } else if (verb == "click" || verb == "tap") {
      s.kind = verb == "click" ? ScriptStepKind::Click : ScriptStepKind::Tap;
      ok = ParsePoint(w, i, s.world, s.a, why, true, &s.object);
    } else if (verb == "touch") {
      std::string sub = i < w.size() ? w[i++] : "";
      // An unknown word also lands on TouchUp here, but the check just below refuses the line.
      s.kind = sub == "down"   ? ScriptStepKind::TouchDown
               : sub == "move" ? ScriptStepKind::TouchMove
                               : ScriptStepKind::TouchUp;
      float id = 0;
      if (sub != "down" && sub != "move" && sub != "up") {
        why = "wants 'touch down|move|up ID ...'";
        ok = false;
      } else if (!ParseFloat(w, i, id, why, "a finger number")) {
        // The number is read as a float, so 2.5 has to be refused before the cast to int.
        ok = false;
      } else if (id < 1 || id > 20 || id != std::floor(id)) {
        why = "a finger number is 1 to 20";
        ok = false;
      } else {
        s.pointer = static_cast<int>(id);
        // "touch up ID X Y" lifts it there (recordings say where); without a point, where it is.
        s.hasPoint = s.kind != ScriptStepKind::TouchUp || i < w.size();
        // "touch up 1" has no words left and so no point; "touch up 1 at PATH" has one.
        if (s.hasPoint) ok = ParsePoint(w, i, s.world, s.a, why, true, &s.object);
      }
    } else if (verb == "drag") {
      s.kind = ScriptStepKind::Drag;
      if (i < w.size() && w[i] == "touch") {
        s.touch = true;
        ++i;
      }
      ok = ParsePoint(w, i, s.world, s.a, why) && ParsePoint(w, i, s.world, s.b, why, false);
      s.hasDuration = true;
      // Used when there is no "over". A duration of zero is accepted too, and the drag then jumps
      // to its end on the tick after the press.
      s.duration = {false, 0.25};
      if (ok && i < w.size() && w[i] == "over") {
        ++i;
        ok = ParseDuration(w, i, s.duration, why);
      }
    } else if (verb == "screenshot") {
      s.kind = ScriptStepKind::Screenshot;
      if (i >= w.size()) {
        why = "wants a file name";
        ok = false;
      } else {
        s.name = w[i++];
      }
    } else if (verb == "log") {
      s.kind = ScriptStepKind::Log;
      // Words are joined with one space, so wider gaps outside quotes are lost. A bare "log" gives
      // an empty message.
      for (; i < w.size(); ++i) s.name += (s.name.empty() ? "" : " ") + w[i];
    } else if (ScriptPredicates::StartsStep(w)) {
      // A step of the game's own: runs like "wait until" on its predicate.
      s.kind = ScriptStepKind::WaitUntil;
      // The copy keeps the step's own name, which BuildStep needs to find the factory again. This
      // branch is tried after the built-in verbs, so a game step cannot take over one of them.
      std::vector<std::string> words = w;
      for (std::size_t t = 0; t < words.size(); ++t) {
        if (words[t] != "timeout") continue;
        std::size_t k = t + 1;
        if (!ParseDuration(words, k, s.timeout, why)) {
          ok = false;
        } else if (k != words.size()) {
          why = "unexpected '" + words[k] + "' after the timeout";
          ok = false;
        }
        words.resize(t);
        break;
      }
      if (ok) {
        s.predicate = ScriptPredicates::BuildStep(words, &why);
        ok = static_cast<bool>(s.predicate);
      }
      i = w.size();
    } else {
      why = "unknown step '" + verb + "'";
      ok = false;
    }
    // Catches extra words for the verbs as a group, so the branches need no such check of their
    // own.
    if (ok && i < w.size()) {
      why = "unexpected '" + w[i] + "'";
      ok = false;
    }
    if (!ok) {
      fail(why);
      continue;
    }
    if (isStep) result.script.steps.push_back(std::move(s));
  }
  // Waits for the last line, because only then is it known which frame was the last complete one
  // and whether "end" came.
  if (info.version > 0) FinishRecording(result.script);
  return result;
}

ScriptParseResult LoadScript(const std::string& path, const ActionMap* actions) {
  auto text = Files::ReadText(path, 256u * 1024u * 1024u);
  if (!text) {
    // A file that cannot be read gives an ordinary error without a line number, so callers need to
    // test only ok().
    ScriptParseResult r;
    r.script.name = path;
    r.errors.push_back(path + ": cannot read the script");
    return r;
  }
  return ParseScript(*text, path, actions);
}

}  // namespace engine
