/*
 * Turns the JSON text of an animator controller into a read-only AnimatorController in which
 * states, clips and parameters refer to each other by index. The sections are read in a fixed
 * order (parameters, clips, states, transitions), because each one looks up names stored by those
 * before it. Problems are reported on the JSON value concerned and reading goes on, so one pass
 * can list several, but a single error makes the result null. LoadAnimatorController adds a cache
 * by path that is shared by the whole process and also remembers failures.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace engine {

// The first match wins and -1 means not found. The index stays valid because the parser only
// appends to this list and never reorders it.
int AnimatorController::FindParameter(std::string_view name) const {
  for (std::size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}
int AnimatorController::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}
int AnimatorController::FindClip(std::string_view name) const {
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (clips[i].name == name) return static_cast<int>(i);
  return -1;
}

namespace {

constexpr std::size_t kMaxFrames = 4096;
// The same limits serve the file read in LoadAnimatorController and the JSON parse, so text handed
// straight to ParseAnimatorController is bounded too.
constexpr JsonLimits kLimits{4u * 1024u * 1024u, 16};

// Every message is reported at the value it is about: "<file>: <json path>: <message>".
struct Parser {
  bool checkFiles;
  AnimatorController c;

  // The cast matters: isspace is undefined for negative values, which the bytes of non-ASCII text
  // become where char is signed.
  static std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
  }
  static std::string Str(const JsonValue& v) { return std::string(v.GetString()); }
  // A finite float, or an error (beyond float range) and false.
  static bool Float(const JsonValue& v, float* out) { return v.IsNumber() && v.ReadFloat(out); }

  void Parameters(const JsonValue& j) {
    // Parameters are optional, so a missing section is no error, unlike clips and states.
    if (!j.IsPresent()) return;
    if (!j.IsObject()) return j.Error("expected an object of name: type");
    j.ForEachMember([&](std::string_view name, const JsonValue& v) {
      AnimParameter p;
      p.name = std::string(name);
      std::string type;
      if (v.IsString()) {
        type = Str(v);
      } else if (v.IsObject() && v.Member("type").IsString()) {
        type = Str(v.Member("type"));
        if (const JsonValue d = v.Member("default"); d.IsPresent()) {
          // Every parameter type keeps its default in one float, so true is stored as 1 and false
          // as 0.
          if (d.IsBool()) p.defaultValue = d.GetBool() ? 1.0f : 0.0f;
          else if (d.IsNumber()) d.ReadFloat(&p.defaultValue);
          else d.Error("default must be a number or a bool");
        }
      } else {
        // Leaves only this member's callback, and the next parameter is still read. A condition
        // that names the skipped one will then be reported as well.
        return v.Error("expected a type name or {\"type\": ..., \"default\": ...}");
      }
      if (type == "trigger") p.type = AnimParamType::Trigger;
      else if (type == "bool") p.type = AnimParamType::Bool;
      else if (type == "int") p.type = AnimParamType::Int;
      else if (type == "float") p.type = AnimParamType::Float;
      else return v.Error("unknown type '" + type + "' (trigger, bool, int or float)");
      // An int given a default of 2.6 starts at 3.
      if (p.type == AnimParamType::Int) p.defaultValue = std::round(p.defaultValue);
      c.parameters.push_back(std::move(p));
    });
  }

  void Frames(const JsonValue& v, AnimClip& clip) {
    const JsonValue frames = v.Member("frames");
    if (frames.IsArray()) {
      frames.ForEach([&](const JsonValue& f) {
        if (f.IsString()) clip.frames.push_back(Str(f));
        else f.Error("every frame must be a sprite path");
      });
    } else if (frames.IsString()) {
      // "fennow/walk_up_{i}.svg" with "count": 6 gives frames 0..5.
      const std::string pattern = Str(frames);
      const auto pos = pattern.find("{i}");
      const JsonValue count = v.Member("count");
      // Without {i} the string is a single frame, and "count" is not looked at.
      if (pos == std::string::npos) {
        clip.frames.push_back(pattern);
      } else if (!count.IsInteger() || count.GetInt() < 1 || count.GetInt() > static_cast<std::int64_t>(kMaxFrames)) {
        frames.Error("a frame pattern with {i} needs \"count\": a whole number from 1");
      } else {
        // The count was checked against kMaxFrames before this loop, so a huge number cannot fill
        // the memory. Only the first {i} is replaced; pos + 3 steps over its three characters.
        for (std::int64_t i = 0; i < count.GetInt(); ++i)
          clip.frames.push_back(pattern.substr(0, pos) + std::to_string(i) + pattern.substr(pos + 3));
      }
    } else if (frames.IsPresent()) {
      frames.Error("frames must be a list of sprite paths or a pattern with {i}");
    }
    if (clip.frames.empty()) v.Error("has no frames");
    // This bounds the list form, which has no count to check beforehand.
    if (clip.frames.size() > kMaxFrames) v.Error("has too many frames");
    if (!checkFiles) return;
    for (std::size_t i = 0; i < clip.frames.size(); ++i) {
      const std::string& f = clip.frames[i];
      // The same prefix rule as in Animator::ShowSprite, so the file checked here is the one shown
      // later. For a list the error points at the entry, for a pattern at the one string that made
      // all the frames.
      const std::string rel = f.rfind("sprites/", 0) == 0 ? f : "sprites/" + f;
      if (!Files::Exists(Files::AssetPath(rel)))
        (frames.IsArray() ? frames.At(i) : frames).Error("sprite file not found: '" + rel + "'");
    }
  }

  void Clips(const JsonValue& j) {
    if (!j.IsObject()) return j.Error("expected an object of clip name: clip");
    j.ForEachMember([&](std::string_view name, const JsonValue& v) {
      AnimClip clip;
      clip.name = std::string(name);
      if (!v.IsObject()) return v.Error("expected an object");
      if (const JsonValue fps = v.Member("fps"); fps.IsPresent()) {
        float f = 0;
        // A wrong fps is reported and the clip keeps its default. Zero must not get through,
        // because Events divides by this value.
        if (Float(fps, &f) && f > 0 && f <= 1000) clip.fps = f;
        else fps.Error("fps must be a number above 0");
      }
      if (const JsonValue loop = v.Member("loop"); loop.IsPresent()) {
        if (loop.IsBool()) clip.loop = loop.GetBool();
        else loop.Error("loop must be true or false");
      }
      // Frames and fps have to be settled before the events, which turn frame numbers into seconds
      // and are held within the clip's length.
      Frames(v, clip);
      if (const JsonValue events = v.Member("events"); events.IsPresent()) Events(events, clip);
      c.clips.push_back(std::move(clip));
    });
  }

  void EventArg(const JsonValue& a, AnimClipEvent& ev) {
    if (a.IsBool()) {
      ev.argKind = AnimClipEvent::ArgKind::Bool, ev.boolArg = a.GetBool();
    } else if (a.IsInteger() && a.GetInt() >= INT32_MIN && a.GetInt() <= INT32_MAX) {
      ev.argKind = AnimClipEvent::ArgKind::Int, ev.intArg = static_cast<int>(a.GetInt());
      ev.floatArg = static_cast<float>(ev.intArg);
    } else if (a.IsNumber()) {
      if (a.ReadFloat(&ev.floatArg)) ev.argKind = AnimClipEvent::ArgKind::Float;
    } else if (a.IsString()) {
      ev.argKind = AnimClipEvent::ArgKind::String, ev.stringArg = Str(a);
    } else {
      a.Error("event '" + ev.method + "': arg must be a bool, number or string");
    }
  }

  void Events(const JsonValue& j, AnimClip& clip) {
    if (!j.IsArray()) return j.Error("events must be a list");
    j.ForEach([&](const JsonValue& e) {
      AnimClipEvent ev;
      const JsonValue method = e.Member("method");
      if (!method.IsString() || method.GetString().empty()) return e.Error("every event needs a \"method\" name");
      ev.method = Str(method);
      // The length is asked for only when there are frames; a clip without any was already
      // reported by Frames.
      const float length = clip.frames.empty() ? 0.0f : clip.Length();
      if (const JsonValue frame = e.Member("frame"); frame.IsPresent()) {
        if (!frame.IsInteger() || frame.GetInt() < 0 || frame.GetInt() > 1000000)
          return frame.Error("event '" + ev.method + "': frame must be a whole number from 0");
        // Events are stored in seconds: frame 6 at 12 fps becomes 0.5. When both "frame" and
        // "time" are given, "frame" wins.
        ev.time = static_cast<float>(frame.GetInt()) / clip.fps;
      } else if (const JsonValue t = e.Member("time"); t.IsPresent()) {
        float seconds = 0;
        if (t.GetString() == "end") ev.time = length;
        else if (Float(t, &seconds) && seconds >= 0) ev.time = seconds;
        else return t.Error("event '" + ev.method + "': time must be seconds from 0 or \"end\"");
      }
      // A time past the end is moved to the end, so 3 seconds in a clip of 2 seconds becomes 2.
      ev.time = std::min(ev.time, length);
      if (const JsonValue a = e.Member("arg"); a.IsPresent()) EventArg(a, ev);
      clip.events.push_back(std::move(ev));
    });
    // Events may be written in any order. The stable sort keeps those with equal times in the
    // order of the file.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimClipEvent& a, const AnimClipEvent& b) { return a.time < b.time; });
  }

  // Gives the index of a number parameter, or -1 after reporting why there is none. Ints are
  // accepted beside floats, while bools and triggers are refused.
  int FloatParam(const JsonValue& j, const char* what) {
    if (!j.IsString()) {
      j.Error(std::string(what) + " must name a parameter");
      return -1;
    }
    const std::string name = Str(j);
    const int p = c.FindParameter(name);
    if (p < 0) {
      j.Error(std::string(what) + ": unknown parameter '" + name + "'");
    } else if (c.parameters[p].type != AnimParamType::Float && c.parameters[p].type != AnimParamType::Int) {
      j.Error(std::string(what) + ": parameter '" + name + "' is not a number");
      return -1;
    }
    return p;
  }

  void Blend(const JsonValue& b, AnimState& s) {
    if (!b.IsObject()) return b.Error("blend must be an object");
    s.blendParameter = FloatParam(b.Member("parameter"), "blend parameter");
    if (s.blendParameter < 0) s.blendParameter = -2;  // still a blend, reported already
    if (const JsonValue sel = b.Member("select"); sel.IsPresent()) {
      if (sel.GetString() == "atOrBelow") s.blendSelect = BlendSelect::AtOrBelow;
      else if (sel.GetString() == "nearest") s.blendSelect = BlendSelect::Nearest;
      else sel.Error("blend select must be \"atOrBelow\" or \"nearest\"");
    }
    b.Member("motions").ForEach([&](const JsonValue& m) {
      const JsonValue threshold = m.Member("threshold"), clip = m.Member("clip");
      float t = 0;
      if (!threshold.IsNumber() || !clip.IsString())
        return m.Error("every blend motion needs a \"threshold\" number and a \"clip\"");
      if (!threshold.ReadFloat(&t)) return;
      AnimBlendMotion bm{t, c.FindClip(clip.GetString())};
      if (bm.clip < 0) clip.Error("unknown clip '" + Str(clip) + "'");
      else s.motions.push_back(bm);
    });
    if (s.motions.empty()) b.Error("its blend has no motions");
    // Motions may be listed in any order: thresholds 2, 0, 1 are stored as 0, 1, 2, and equal ones
    // keep their order in the file.
    std::stable_sort(s.motions.begin(), s.motions.end(),
                     [](const AnimBlendMotion& x, const AnimBlendMotion& y) { return x.threshold < y.threshold; });
  }

  void States(const JsonValue& j) {
    if (!j.IsPresent()) return j.Error("the controller has no states");
    if (!j.IsArray()) return j.Error("expected a list of states");
    j.ForEach([&](const JsonValue& v) {
      AnimState s;
      if (!v.Member("name").IsString()) return v.Error("every state needs a \"name\"");
      s.name = Str(v.Member("name"));
      // The second state is still added, but FindState keeps returning the first. The error stops
      // such a controller from being handed out.
      if (c.FindState(s.name) >= 0) v.Error("state '" + s.name + "' is defined twice");
      if (const JsonValue speed = v.Member("speed"); speed.IsPresent()) {
        if (!speed.IsNumber()) speed.Error("speed must be a number");
        else speed.ReadFloat(&s.speed);
      }
      if (const JsonValue sp = v.Member("speedParameter"); sp.IsPresent())
        s.speedParameter = FloatParam(sp, "speedParameter");
      // A state with both a "clip" and a "blend" uses the clip, and the blend is not read.
      if (const JsonValue clip = v.Member("clip"); clip.IsPresent()) {
        s.clip = c.FindClip(clip.GetString());
        if (s.clip < 0) clip.Error("unknown clip '" + Str(clip) + "'");
      } else if (const JsonValue blend = v.Member("blend"); blend.IsPresent()) {
        Blend(blend, s);
      } else {
        v.Error("has no frames: give it a \"clip\" or a \"blend\"");
      }
      // Added even when something in it was wrong, so transitions that name this state do not
      // bring up a second, misleading error.
      c.states.push_back(std::move(s));
    });
    if (c.states.empty()) j.Error("the controller has no states");
  }

  // Reads one of three forms: "Name", "!Name" or "Name op value". It returns false after reporting
  // a problem, and the caller then drops what was written to out.
  bool Condition(const JsonValue& at, const std::string& text, AnimCondition* out) {
    std::string s = Trim(text);
    // The two-character operators come first. With ">" ahead of ">=", the text "Speed >= 0.5"
    // would be split into "Speed" and "= 0.5". kOpValues follows the same order, since op indexes
    // both.
    static const char* kOps[] = {">=", "<=", "==", "!=", ">", "<"};
    static const AnimCondOp kOpValues[] = {AnimCondOp::GreaterEqual, AnimCondOp::LessEqual, AnimCondOp::Equal,
                                           AnimCondOp::NotEqual,     AnimCondOp::Greater,   AnimCondOp::Less};
    auto fail = [&](const std::string& why) {
      at.Error("condition '" + text + "': " + why);
      return false;
    };
    std::string name, rhs;
    int op = -1;
    for (int i = 0; i < 6 && op < 0; ++i) {
      const auto pos = s.find(kOps[i]);
      // An operator at position 0 has no name before it and is not taken as one.
      if (pos != std::string::npos && pos > 0) {
        op = i;
        name = Trim(s.substr(0, pos));
        rhs = Trim(s.substr(pos + std::string(kOps[i]).size()));
      }
    }
    bool negate = false;
    if (op < 0) {
      // The leading "!" is understood only without a comparison. In "!IsMoving == true" it stays
      // part of the name, which is then looked up as "!IsMoving".
      if (!s.empty() && s[0] == '!') negate = true, s = Trim(s.substr(1));
      name = s;
    }
    out->parameter = c.FindParameter(name);
    if (out->parameter < 0) return fail("unknown parameter '" + name + "'");
    const AnimParamType type = c.parameters[out->parameter].type;
    if (op < 0) {
      // A bare number has no agreed meaning as true or false, so it has to be compared with
      // something.
      if (type == AnimParamType::Int || type == AnimParamType::Float)
        return fail("a number parameter needs a comparison (> < >= <= == !=)");
      if (type == AnimParamType::Trigger && negate) return fail("a trigger can only be tested as set");
      out->op = negate ? AnimCondOp::IsFalse : AnimCondOp::IsTrue;
      return true;
    }
    if (type == AnimParamType::Trigger) return fail("a trigger can only be tested as set");
    if (type == AnimParamType::Bool) {
      if ((rhs != "true" && rhs != "false") || op < 2) return fail("a bool compares with == or != true or false");
      // For == and != the comparison comes down to a plain test: "IsMoving != false" has neither
      // "true" nor Equal, the two sides agree, and the result is IsTrue.
      const bool want = (rhs == "true") == (kOpValues[op] == AnimCondOp::Equal);
      out->op = want ? AnimCondOp::IsTrue : AnimCondOp::IsFalse;
      return true;
    }
    char* end = nullptr;
    const float v = std::strtof(rhs.c_str(), &end);
    // The number has to use up the whole text, so "0.5x" is refused. A value such as 1e99
    // overflows to infinity and is refused as well.
    if (rhs.empty() || end != rhs.c_str() + rhs.size() || !std::isfinite(v))
      return fail("'" + rhs + "' is not a number");
    out->op = kOpValues[op];
    out->value = v;
    return true;
  }

  void Transition(const JsonValue& v) {
    if (!v.IsObject()) return v.Error("expected an object");
    AnimTransition t;
    const std::string from = Str(v.Member("from")), to = Str(v.Member("to"));
    // A from of -1 means any state. A failed lookup gives the same -1, but it is reported, so a
    // misspelt name cannot pass as "any".
    if (from == "*" || from == "any") t.from = -1;
    else if ((t.from = c.FindState(from)) < 0) v.Error("unknown state '" + from + "' in \"from\"");
    if ((t.to = c.FindState(to)) < 0) v.Error("unknown state '" + to + "' in \"to\"");
    if (const JsonValue exit = v.Member("exitTime"); exit.IsPresent()) {
      float e = 0;
      if (Float(exit, &e) && e >= 0) {
        t.hasExitTime = true;
        t.exitTime = e;
      } else {
        exit.Error("exitTime must be a number from 0");
      }
    }
    if (const JsonValue self = v.Member("canTransitionToSelf"); self.IsPresent())
      t.canTransitionToSelf = self.GetBool();
    if (const JsonValue when = v.Member("when"); when.IsPresent()) {
      auto one = [&](const JsonValue& cond) {
        AnimCondition ac;
        if (!cond.IsString()) cond.Error("every condition is a string such as \"IsMoving\" or \"Speed > 0.5\"");
        else if (Condition(cond, Str(cond), &ac)) t.conditions.push_back(ac);
      };
      if (when.IsString()) one(when);
      else if (when.IsArray()) when.ForEach(one);
      else when.Error("\"when\" must be a condition or a list of them");
    }
    // An empty "when" list counts as no conditions. A condition that was refused above is not
    // counted either, so it can lead to this message too.
    if (t.conditions.empty() && !t.hasExitTime) v.Error("has neither conditions nor an exit time");
    c.transitions.push_back(std::move(t));
  }

  void Transitions(const JsonValue& j) {
    if (!j.IsPresent()) return;
    if (!j.IsArray()) return j.Error("expected a list");
    j.ForEach([&](const JsonValue& v) { Transition(v); });
    // Transitions from any state are checked before those of the current state.
    std::stable_partition(c.transitions.begin(), c.transitions.end(),
                          [](const AnimTransition& t) { return t.from < 0; });
  }
};

}  // namespace

std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text, std::string_view sourceName,
                                                                  std::vector<std::string>* errors, bool checkFiles) {
  JsonReader in{std::string(sourceName)};
  Parser p{checkFiles, {}};
  p.c.source = std::string(sourceName);
  // If the text cannot be parsed, j is absent and every section is skipped; the reader's own error
  // then makes the result null.
  const JsonValue j = in.Parse(text, kLimits) ? in.RootObject() : JsonValue();
  if (j.IsPresent()) {
    p.Parameters(j.Member("parameters"));
    p.Clips(j.Member("clips"));
    p.States(j.Member("states"));
    p.Transitions(j.Member("transitions"));
    // Looked up only now, because the states have to be read first.
    if (const JsonValue d = j.Member("default"); d.IsPresent()) {
      p.c.defaultState = p.c.FindState(d.GetString());
      if (p.c.defaultState < 0) d.Error("unknown state '" + std::string(d.GetString()) + "'");
    }
    // Catches misspelt sections: "transition" would otherwise be ignored without a word. Only the
    // top level is checked this way.
    j.ForEachMember([&](std::string_view key, const JsonValue& v) {
      static const char* kKnown[] = {"parameters", "clips", "states", "transitions", "default", "comment"};
      if (std::find(std::begin(kKnown), std::end(kKnown), key) == std::end(kKnown))
        v.Error("unknown member '" + std::string(key) + "'");
    });
  }
  if (errors) {
    *errors = in.Errors();
    // The reader can count more errors than it keeps. With 25 counted and 20 kept, the added line
    // says "... and 5 more errors".
    if (in.ErrorCount() > errors->size())
      errors->push_back(std::string(sourceName) + ": ... and " + std::to_string(in.ErrorCount() - errors->size()) +
                        " more errors");
  }
  // Decided by the reader and not by the errors argument, so a caller that passes null still gets
  // no half-read controller.
  if (in.HasErrors()) return nullptr;
  return std::make_shared<const AnimatorController>(std::move(p.c));
}

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
  // Built on first use, so it does not depend on the order in which other static objects are set
  // up.
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path) {
  auto& cache = Cache();
  // A stored null is returned as well, so a broken file is neither read nor logged again, however
  // many objects ask for it.
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  const auto text = Files::ReadText(Files::AssetPath(path), kLimits.maxBytes);
  if (!text) {
    Log::Error("[Animator] cannot read the controller '" + path + "' (missing or larger than " +
               JsonReader::SizeText(kLimits.maxBytes) + ")");
    cache[path] = nullptr;
    return nullptr;
  }
  std::vector<std::string> errors;
  auto controller = ParseAnimatorController(*text, path, &errors, /*checkFiles=*/true);
  for (const std::string& e : errors) Log::Error("[Animator] " + e);
  cache[path] = controller;
  return controller;
}

// Whoever still holds a controller keeps it, since ownership is shared. An Animator whose
// controller name has not changed does not load again by itself; the next new request for a path
// reads the file.
void ClearAnimatorControllerCache() { Cache().clear(); }

}  // namespace engine
