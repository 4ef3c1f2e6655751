#include "engine/anim/animator_controller.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace engine {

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

using nlohmann::json;

constexpr std::size_t kMaxFrames = 4096;

struct Parser {
  std::string source;
  std::vector<std::string>* errors;
  bool checkFiles;
  AnimatorController c;

  void Error(const std::string& where, const std::string& what) {
    errors->push_back(source + ": " + (where.empty() ? "" : where + ": ") + what);
  }

  static std::string Trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
  }

  void Parameters(const json& j) {
    if (j.is_null()) return;
    if (!j.is_object()) return Error("parameters", "expected an object of name: type");
    for (auto it = j.begin(); it != j.end(); ++it) {
      AnimParameter p;
      p.name = it.key();
      const json& v = it.value();
      std::string type;
      if (v.is_string()) {
        type = v.get<std::string>();
      } else if (v.is_object() && v.contains("type") && v["type"].is_string()) {
        type = v["type"].get<std::string>();
        if (v.contains("default")) {
          const json& d = v["default"];
          if (d.is_boolean()) p.defaultValue = d.get<bool>() ? 1.0f : 0.0f;
          else if (d.is_number()) p.defaultValue = d.get<float>();
          else Error("parameter '" + p.name + "'", "default must be a number or a bool");
        }
      } else {
        Error("parameter '" + p.name + "'", "expected a type name or {\"type\": ..., \"default\": ...}");
        continue;
      }
      if (type == "trigger") p.type = AnimParamType::Trigger;
      else if (type == "bool") p.type = AnimParamType::Bool;
      else if (type == "int") p.type = AnimParamType::Int;
      else if (type == "float") p.type = AnimParamType::Float;
      else {
        Error("parameter '" + p.name + "'", "unknown type '" + type + "' (trigger, bool, int or float)");
        continue;
      }
      if (p.type == AnimParamType::Int) p.defaultValue = std::round(p.defaultValue);
      c.parameters.push_back(std::move(p));
    }
  }

  void Clips(const json& j) {
    if (!j.is_object()) return Error("clips", "expected an object of clip name: clip");
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string where = "clip '" + it.key() + "'";
      const json& v = it.value();
      AnimClip clip;
      clip.name = it.key();
      if (!v.is_object()) {
        Error(where, "expected an object");
        continue;
      }
      if (v.contains("fps")) {
        if (!v["fps"].is_number() || !(v["fps"].get<float>() > 0) || v["fps"].get<float>() > 1000)
          Error(where, "fps must be a number above 0");
        else clip.fps = v["fps"].get<float>();
      }
      if (v.contains("loop")) {
        if (v["loop"].is_boolean()) clip.loop = v["loop"].get<bool>();
        else Error(where, "loop must be true or false");
      }
      const json frames = v.contains("frames") ? v["frames"] : json();
      if (frames.is_array()) {
        for (const json& f : frames) {
          if (f.is_string()) clip.frames.push_back(f.get<std::string>());
          else Error(where, "every frame must be a sprite path");
        }
      } else if (frames.is_string()) {
        // "fennow/walk_up_{i}.svg" with "count": 6 gives frames 0..5.
        const std::string pattern = frames.get<std::string>();
        const auto pos = pattern.find("{i}");
        const json count = v.contains("count") ? v["count"] : json();
        if (pos == std::string::npos) {
          clip.frames.push_back(pattern);
        } else if (!count.is_number_integer() || count.get<long long>() < 1 ||
                   count.get<long long>() > static_cast<long long>(kMaxFrames)) {
          Error(where, "a frame pattern with {i} needs \"count\": a whole number from 1");
        } else {
          for (long long i = 0; i < count.get<long long>(); ++i)
            clip.frames.push_back(pattern.substr(0, pos) + std::to_string(i) + pattern.substr(pos + 3));
        }
      } else if (!frames.is_null()) {
        Error(where, "frames must be a list of sprite paths or a pattern with {i}");
      }
      if (clip.frames.empty()) Error(where, "has no frames");
      if (clip.frames.size() > kMaxFrames) Error(where, "has too many frames");
      if (checkFiles) {
        for (const std::string& f : clip.frames) {
          const std::string rel = f.rfind("sprites/", 0) == 0 ? f : "sprites/" + f;
          if (!Files::Exists(Files::AssetPath(rel))) Error(where, "sprite file not found: '" + rel + "'");
        }
      }
      if (v.contains("events")) Events(v["events"], where, clip);
      c.clips.push_back(std::move(clip));
    }
  }

  void Events(const json& j, const std::string& where, AnimClip& clip) {
    if (!j.is_array()) return Error(where, "events must be a list");
    for (const json& e : j) {
      AnimClipEvent ev;
      if (!e.is_object() || !e.contains("method") || !e["method"].is_string() || e["method"].get<std::string>().empty()) {
        Error(where, "every event needs a \"method\" name");
        continue;
      }
      ev.method = e["method"].get<std::string>();
      const float length = clip.frames.empty() ? 0.0f : clip.Length();
      if (e.contains("frame")) {
        if (!e["frame"].is_number_integer() || e["frame"].get<long long>() < 0) {
          Error(where, "event '" + ev.method + "': frame must be a whole number from 0");
          continue;
        }
        ev.time = static_cast<float>(e["frame"].get<long long>()) / clip.fps;
      } else if (e.contains("time")) {
        const json& t = e["time"];
        if (t.is_string() && t.get<std::string>() == "end") ev.time = length;
        else if (t.is_number() && t.get<float>() >= 0) ev.time = t.get<float>();
        else {
          Error(where, "event '" + ev.method + "': time must be seconds from 0 or \"end\"");
          continue;
        }
      }
      ev.time = std::min(ev.time, length);
      if (e.contains("arg")) {
        const json& a = e["arg"];
        if (a.is_boolean()) ev.argKind = AnimClipEvent::ArgKind::Bool, ev.boolArg = a.get<bool>();
        else if (a.is_number_integer()) ev.argKind = AnimClipEvent::ArgKind::Int, ev.intArg = a.get<int>(), ev.floatArg = a.get<float>();
        else if (a.is_number()) ev.argKind = AnimClipEvent::ArgKind::Float, ev.floatArg = a.get<float>();
        else if (a.is_string()) ev.argKind = AnimClipEvent::ArgKind::String, ev.stringArg = a.get<std::string>();
        else Error(where, "event '" + ev.method + "': arg must be a bool, number or string");
      }
      clip.events.push_back(std::move(ev));
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimClipEvent& a, const AnimClipEvent& b) { return a.time < b.time; });
  }

  int FloatParam(const json& j, const std::string& where, const char* what) {
    if (!j.is_string()) {
      Error(where, std::string(what) + " must name a parameter");
      return -1;
    }
    const std::string name = j.get<std::string>();
    const int p = c.FindParameter(name);
    if (p < 0) Error(where, std::string(what) + ": unknown parameter '" + name + "'");
    else if (c.parameters[p].type != AnimParamType::Float && c.parameters[p].type != AnimParamType::Int) {
      Error(where, std::string(what) + ": parameter '" + name + "' is not a number");
      return -1;
    }
    return p;
  }

  void States(const json& j) {
    if (j.is_null()) return Error("states", "the controller has no states");
    if (!j.is_array()) return Error("states", "expected a list of states");
    for (const json& v : j) {
      AnimState s;
      if (!v.is_object() || !v.contains("name") || !v["name"].is_string()) {
        Error("states", "every state needs a \"name\"");
        continue;
      }
      s.name = v["name"].get<std::string>();
      const std::string where = "state '" + s.name + "'";
      if (c.FindState(s.name) >= 0) Error(where, "is defined twice");
      if (v.contains("speed")) {
        if (v["speed"].is_number()) s.speed = v["speed"].get<float>();
        else Error(where, "speed must be a number");
      }
      if (v.contains("speedParameter")) s.speedParameter = FloatParam(v["speedParameter"], where, "speedParameter");
      if (v.contains("clip")) {
        const std::string clip = v["clip"].is_string() ? v["clip"].get<std::string>() : "";
        s.clip = c.FindClip(clip);
        if (s.clip < 0) Error(where, "unknown clip '" + clip + "'");
      } else if (v.contains("blend")) {
        const json& b = v["blend"];
        if (!b.is_object()) {
          Error(where, "blend must be an object");
        } else {
          s.blendParameter = FloatParam(b.contains("parameter") ? b["parameter"] : json(), where, "blend parameter");
          if (s.blendParameter < 0) s.blendParameter = -2;  // still a blend, reported already
          if (b.contains("select")) {
            const std::string sel = b["select"].is_string() ? b["select"].get<std::string>() : "";
            if (sel == "atOrBelow") s.blendSelect = BlendSelect::AtOrBelow;
            else if (sel == "nearest") s.blendSelect = BlendSelect::Nearest;
            else Error(where, "blend select must be \"atOrBelow\" or \"nearest\"");
          }
          const json motions = b.contains("motions") ? b["motions"] : json();
          if (motions.is_array()) {
            for (const json& m : motions) {
              if (!m.is_object() || !m.contains("threshold") || !m["threshold"].is_number() || !m.contains("clip") ||
                  !m["clip"].is_string()) {
                Error(where, "every blend motion needs a \"threshold\" number and a \"clip\"");
                continue;
              }
              AnimBlendMotion bm{m["threshold"].get<float>(), c.FindClip(m["clip"].get<std::string>())};
              if (bm.clip < 0) Error(where, "unknown clip '" + m["clip"].get<std::string>() + "'");
              else s.motions.push_back(bm);
            }
          }
          if (s.motions.empty()) Error(where, "its blend has no motions");
          std::stable_sort(s.motions.begin(), s.motions.end(),
                           [](const AnimBlendMotion& a, const AnimBlendMotion& b) { return a.threshold < b.threshold; });
        }
      } else {
        Error(where, "has no frames: give it a \"clip\" or a \"blend\"");
      }
      c.states.push_back(std::move(s));
    }
    if (c.states.empty()) Error("states", "the controller has no states");
  }

  bool Condition(const std::string& text, const std::string& where, AnimCondition* out) {
    std::string s = Trim(text);
    static const char* kOps[] = {">=", "<=", "==", "!=", ">", "<"};
    static const AnimCondOp kOpValues[] = {AnimCondOp::GreaterEqual, AnimCondOp::LessEqual, AnimCondOp::Equal,
                                           AnimCondOp::NotEqual,     AnimCondOp::Greater,   AnimCondOp::Less};
    std::string name, rhs;
    int op = -1;
    for (int i = 0; i < 6 && op < 0; ++i) {
      const auto pos = s.find(kOps[i]);
      if (pos != std::string::npos && pos > 0) {
        op = i;
        name = Trim(s.substr(0, pos));
        rhs = Trim(s.substr(pos + std::string(kOps[i]).size()));
      }
    }
    bool negate = false;
    if (op < 0) {
      if (!s.empty() && s[0] == '!') negate = true, s = Trim(s.substr(1));
      name = s;
    }
    out->parameter = c.FindParameter(name);
    if (out->parameter < 0) {
      Error(where, "condition '" + text + "': unknown parameter '" + name + "'");
      return false;
    }
    const AnimParamType type = c.parameters[out->parameter].type;
    if (op < 0) {
      if (type == AnimParamType::Int || type == AnimParamType::Float) {
        Error(where, "condition '" + text + "': a number parameter needs a comparison (> < >= <= == !=)");
        return false;
      }
      if (type == AnimParamType::Trigger && negate) {
        Error(where, "condition '" + text + "': a trigger can only be tested as set");
        return false;
      }
      out->op = negate ? AnimCondOp::IsFalse : AnimCondOp::IsTrue;
      return true;
    }
    if (type == AnimParamType::Trigger) {
      Error(where, "condition '" + text + "': a trigger can only be tested as set");
      return false;
    }
    if (type == AnimParamType::Bool) {
      if ((rhs != "true" && rhs != "false") || op < 2) {
        Error(where, "condition '" + text + "': a bool compares with == or != true or false");
        return false;
      }
      const bool want = (rhs == "true") == (kOpValues[op] == AnimCondOp::Equal);
      out->op = want ? AnimCondOp::IsTrue : AnimCondOp::IsFalse;
      return true;
    }
    char* end = nullptr;
    const float v = std::strtof(rhs.c_str(), &end);
    if (rhs.empty() || end != rhs.c_str() + rhs.size() || !std::isfinite(v)) {
      Error(where, "condition '" + text + "': '" + rhs + "' is not a number");
      return false;
    }
    out->op = kOpValues[op];
    out->value = v;
    return true;
  }

  void Transitions(const json& j) {
    if (j.is_null()) return;
    if (!j.is_array()) return Error("transitions", "expected a list");
    int index = 0;
    for (const json& v : j) {
      const std::string where = "transition " + std::to_string(index++);
      if (!v.is_object()) {
        Error(where, "expected an object");
        continue;
      }
      AnimTransition t;
      const std::string from = v.contains("from") && v["from"].is_string() ? v["from"].get<std::string>() : "";
      const std::string to = v.contains("to") && v["to"].is_string() ? v["to"].get<std::string>() : "";
      if (from == "*" || from == "any") t.from = -1;
      else if ((t.from = c.FindState(from)) < 0) Error(where, "unknown state '" + from + "' in \"from\"");
      if ((t.to = c.FindState(to)) < 0) Error(where, "unknown state '" + to + "' in \"to\"");
      if (v.contains("exitTime")) {
        if (v["exitTime"].is_number() && v["exitTime"].get<float>() >= 0) {
          t.hasExitTime = true;
          t.exitTime = v["exitTime"].get<float>();
        } else {
          Error(where, "exitTime must be a number from 0");
        }
      }
      if (v.contains("canTransitionToSelf")) t.canTransitionToSelf = v["canTransitionToSelf"].is_boolean() && v["canTransitionToSelf"].get<bool>();
      if (v.contains("when")) {
        json when = v["when"];
        if (when.is_string()) when = json::array({when});
        if (!when.is_array()) Error(where, "\"when\" must be a condition or a list of them");
        else
          for (const json& cond : when) {
            AnimCondition ac;
            if (!cond.is_string()) Error(where, "every condition is a string such as \"IsMoving\" or \"Speed > 0.5\"");
            else if (Condition(cond.get<std::string>(), where, &ac)) t.conditions.push_back(ac);
          }
      }
      if (t.conditions.empty() && !t.hasExitTime) Error(where, "has neither conditions nor an exit time");
      c.transitions.push_back(std::move(t));
    }
    // Transitions from any state are checked before those of the current state.
    std::stable_partition(c.transitions.begin(), c.transitions.end(), [](const AnimTransition& t) { return t.from < 0; });
  }
};

}  // namespace

std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view text, std::string_view sourceName,
                                                                   std::vector<std::string>* errors, bool checkFiles) {
  std::vector<std::string> local;
  if (!errors) errors = &local;
  errors->clear();
  Parser p{std::string(sourceName), errors, checkFiles, {}};
  p.c.source = std::string(sourceName);
  json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    // Find where it broke for the message.
    try {
      const json again = json::parse(text);
      (void)again;
    } catch (const json::parse_error& e) {
      p.Error("", std::string("bad JSON: ") + e.what());
    }
    if (errors->empty()) p.Error("", "bad JSON");
    return nullptr;
  }
  if (!j.is_object()) {
    p.Error("", "expected a JSON object");
    return nullptr;
  }
  p.Parameters(j.contains("parameters") ? j["parameters"] : json());
  p.Clips(j.contains("clips") ? j["clips"] : json());
  p.States(j.contains("states") ? j["states"] : json());
  p.Transitions(j.contains("transitions") ? j["transitions"] : json());
  if (j.contains("default")) {
    const std::string d = j["default"].is_string() ? j["default"].get<std::string>() : "";
    p.c.defaultState = p.c.FindState(d);
    if (p.c.defaultState < 0) p.Error("default", "unknown state '" + d + "'");
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    static const char* kKnown[] = {"parameters", "clips", "states", "transitions", "default", "comment"};
    if (std::find(std::begin(kKnown), std::end(kKnown), it.key()) == std::end(kKnown))
      p.Error("", "unknown member '" + it.key() + "'");
  }
  if (!errors->empty()) return nullptr;
  return std::make_shared<const AnimatorController>(std::move(p.c));
}

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  return cache;
}
}  // namespace

std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  const auto text = Files::ReadText(Files::AssetPath(path), 4u * 1024u * 1024u);
  if (!text) {
    Log::Error("[Animator] cannot read the controller '" + path + "' (missing or larger than 4 MB)");
    cache[path] = nullptr;
    return nullptr;
  }
  std::vector<std::string> errors;
  auto controller = ParseAnimatorController(*text, path, &errors, /*checkFiles=*/true);
  for (const std::string& e : errors) Log::Error("[Animator] " + e);
  cache[path] = controller;
  return controller;
}

void ClearAnimatorControllerCache() { Cache().clear(); }

}  // namespace engine
