#include "engine/input/action_map.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/input/gamepads.h"
#include "engine/input/keyboard.h"

namespace engine {

using nlohmann::json;

// ---------------------------------------------------------------------------------------------
// Player queries.

const ActionState* InputPlayer::State(std::string_view action) const {
  if (!map_) return nullptr;
  int i = map_->ActionIndex(action);
  if (i < 0) {
    map_->WarnUnknownAction(action);
    return nullptr;
  }
  return &states_[static_cast<std::size_t>(i)];
}

bool InputPlayer::GetButton(std::string_view a) const { auto* s = State(a); return s && s->held; }
bool InputPlayer::GetButtonDown(std::string_view a) const { auto* s = State(a); return s && s->down; }
bool InputPlayer::GetButtonUp(std::string_view a) const { auto* s = State(a); return s && s->up; }
float InputPlayer::GetAxisRaw(std::string_view a) const { auto* s = State(a); return s ? s->value : 0.0f; }
bool InputPlayer::GetPositiveButton(std::string_view a) const { auto* s = State(a); return s && s->posHeld; }
bool InputPlayer::GetPositiveButtonDown(std::string_view a) const { auto* s = State(a); return s && s->posDown; }
bool InputPlayer::GetPositiveButtonUp(std::string_view a) const { auto* s = State(a); return s && s->posUp; }
bool InputPlayer::GetNegativeButton(std::string_view a) const { auto* s = State(a); return s && s->negHeld; }
bool InputPlayer::GetNegativeButtonDown(std::string_view a) const { auto* s = State(a); return s && s->negDown; }
bool InputPlayer::GetNegativeButtonUp(std::string_view a) const { auto* s = State(a); return s && s->negUp; }

int InputPlayer::GetAxisDown(std::string_view a) const {
  const ActionState* s = State(a);
  if (!s) return 0;
  if (s->negDown) return -1;
  return s->posDown ? 1 : 0;
}

bool InputPlayer::GetAnyButton() const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (map_->TypeOf(static_cast<int>(i)) == ActionType::Button && states_[i].held) return true;
  return false;
}

bool InputPlayer::GetAnyButtonDown() const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (map_->TypeOf(static_cast<int>(i)) == ActionType::Button && states_[i].down) return true;
  return false;
}

SoftwareController* InputPlayer::GetSoftwareController(std::size_t index) {
  return index < controllers_.size() ? controllers_[index].get() : nullptr;
}

SoftwareController* InputPlayer::FindSoftwareController(std::string_view name) {
  for (auto& c : controllers_)
    if (c->name() == name) return c.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Loading.

ActionMap::ActionMap() { Reset(); }
ActionMap::~ActionMap() = default;

void ActionMap::Reset() {
  // Scripted presses are kept by action number, which a new file renumbers.
  injectedButtons_ = Keyboard();
  injectedAxes_.clear();
  latchedAxes_.clear();
  actions_.clear();
  actionIndex_.clear();
  bindings_.clear();
  players_.clear();
  auto p = std::make_unique<InputPlayer>();
  p->map_ = this;
  p->name_ = "Player0";
  p->scripted_ = true;
  players_.push_back(std::move(p));
}

int ActionMap::ActionIndex(std::string_view name) const {
  auto it = actionIndex_.find(name);
  return it == actionIndex_.end() ? -1 : it->second;
}

void ActionMap::WarnUnknownAction(std::string_view name) const {
  if (name.empty()) return;  // "no action": the caller already said why
  std::string n(name);
  if (std::find(warned_.begin(), warned_.end(), n) != warned_.end()) return;
  warned_.push_back(n);
  Log::Warning("[Input] no input action named '" + n + "'");
}

bool ActionMap::Load(const std::string& path) {
  auto text = Files::ReadText(path, 4u * 1024u * 1024u);
  if (!text) {
    Log::Error("[Input] cannot read the bindings file " + path);
    return false;
  }
  return LoadFromText(*text, path);
}

namespace {

// Reads a string or a list of strings.
bool StringList(const json& j, std::vector<std::string>& out) {
  if (j.is_string()) {
    out.push_back(j.get<std::string>());
    return true;
  }
  if (!j.is_array()) return false;
  for (const json& e : j) {
    if (!e.is_string()) return false;
    out.push_back(e.get<std::string>());
  }
  return true;
}

}  // namespace

bool ActionMap::LoadFromText(std::string_view text, const std::string& sourceName) {
  Reset();
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("[Input] " + sourceName + ": not a JSON object");
    return false;
  }
  bool ok = true;
  auto error = [&](const std::string& where, const std::string& what) {
    Log::Error("[Input] " + sourceName + ": " + where + ": " + what);
    ok = false;
  };
  auto boolField = [&](const json& o, const char* key, bool fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_boolean()) {
      error(where + "." + key, "wants true or false");
      return fallback;
    }
    return o[key].get<bool>();
  };
  auto stringField = [&](const json& o, const char* key, std::string fallback, const std::string& where) {
    if (!o.contains(key)) return fallback;
    if (!o[key].is_string()) {
      error(where + "." + key, "wants a name");
      return fallback;
    }
    return o[key].get<std::string>();
  };

  try {
    if (root.contains("deadzone")) {
      if (root["deadzone"].is_number() && root["deadzone"].get<double>() >= 0 && root["deadzone"].get<double>() < 1)
        deadzone_ = root["deadzone"].get<float>();
      else
        error("deadzone", "wants a number from 0 to below 1");
    }
    if (root.contains("pressThreshold")) {
      if (root["pressThreshold"].is_number() && root["pressThreshold"].get<double>() > 0 &&
          root["pressThreshold"].get<double>() <= 1)
        pressThreshold_ = root["pressThreshold"].get<float>();
      else
        error("pressThreshold", "wants a number above 0 up to 1");
    }

    // Actions.
    const json& acts = root.contains("actions") ? root["actions"] : json();
    if (!acts.is_object()) {
      error("actions", "missing (wants {\"buttons\": [...], \"axes\": [...]})");
    } else {
      for (auto [key, type] : {std::pair{"buttons", ActionType::Button}, std::pair{"axes", ActionType::Axis}}) {
        if (!acts.contains(key)) continue;
        std::vector<std::string> names;
        if (!StringList(acts[key], names)) {
          error(std::string("actions.") + key, "wants a list of names");
          continue;
        }
        for (const std::string& n : names) {
          if (n.empty() || actionIndex_.contains(n)) {
            error(std::string("actions.") + key, n.empty() ? "empty action name" : "action '" + n + "' twice");
            continue;
          }
          actionIndex_[n] = static_cast<int>(actions_.size());
          actions_.push_back({n, type});
        }
      }
    }

    // Software-controller templates.
    std::unordered_map<std::string, Template> templates;
    if (root.contains("softwareControllers")) {
      const json& sc = root["softwareControllers"];
      if (!sc.is_object()) {
        error("softwareControllers", "wants an object of controller name to {axes, buttons}");
      } else {
        for (auto it = sc.begin(); it != sc.end(); ++it) {
          Template t;
          const json& v = it.value();
          std::string where = "softwareControllers." + it.key();
          if (!v.is_object() || (v.contains("axes") && !StringList(v["axes"], t.axes)) ||
              (v.contains("buttons") && !StringList(v["buttons"], t.buttons))) {
            error(where, "wants {\"axes\": [names], \"buttons\": [names]}");
            continue;
          }
          templates[it.key()] = std::move(t);
        }
      }
    }

    // Players.
    if (root.contains("players")) {
      const json& ps = root["players"];
      if (!ps.is_array() || ps.empty()) {
        error("players", "wants a list of players");
      } else {
        players_.clear();
        bool anyScripted = false;
        for (std::size_t i = 0; i < ps.size(); ++i) {
          const json& pj = ps[i];
          std::string where = "players[" + std::to_string(i) + "]";
          if (!pj.is_object() || !pj.contains("id") || !pj["id"].is_number_integer()) {
            error(where, "wants an object with a whole-number \"id\"");
            continue;
          }
          auto p = std::make_unique<InputPlayer>();
          p->map_ = this;
          p->id_ = pj["id"].get<int>();
          if (GetPlayer(p->id_) != nullptr) {
            error(where, "player id " + std::to_string(p->id_) + " twice");
            continue;
          }
          p->name_ = stringField(pj, "name", "Player" + std::to_string(p->id_), where);
          p->keyboard_ = boolField(pj, "keyboard", true, where);
          p->scripted_ = boolField(pj, "script", false, where);
          anyScripted = anyScripted || p->scripted_;
          if (pj.contains("gamepads")) {
            const json& g = pj["gamepads"];
            if (g.is_string() && g.get<std::string>() == "all") {
              p->allGamepads_ = true;
            } else if (g.is_array() && std::all_of(g.begin(), g.end(), [](const json& e) { return e.is_number_integer(); })) {
              p->allGamepads_ = false;
              for (const json& e : g) p->gamepadSlots_.push_back(e.get<int>());
            } else {
              error(where + ".gamepads", "wants \"all\" or a list of pad numbers");
            }
          }
          if (pj.contains("softwareControllers")) {
            std::vector<std::string> names;
            if (!StringList(pj["softwareControllers"], names)) error(where + ".softwareControllers", "wants a list of names");
            for (const std::string& n : names) {
              auto t = templates.find(n);
              if (t == templates.end()) {
                error(where + ".softwareControllers", "no software controller named '" + n + "'");
                continue;
              }
              p->controllers_.push_back(std::make_unique<SoftwareController>(n, t->second.axes, t->second.buttons));
            }
          }
          players_.push_back(std::move(p));
        }
        if (players_.empty()) Reset();
        if (!anyScripted && !players_.empty()) players_.front()->scripted_ = true;
      }
    }

    // Bindings.
    auto actionOf = [&](const json& e, const std::string& where) -> int {
      if (!e.is_object() || !e.contains("action") || !e["action"].is_string()) {
        error(where, "wants an object with an \"action\"");
        return -1;
      }
      int a = ActionIndex(e["action"].get<std::string>());
      if (a < 0) error(where, "no action named '" + e["action"].get<std::string>() + "'");
      return a;
    };
    // "keys"/"buttons" for a button action; "positive"/"negative" for one direction of an axis.
    auto digital = [&](const json& e, const std::string& where, int action, const char* whole,
                       Source source, auto&& lookup, const char* kind) {
      bool any = false;
      for (auto [field, sign] : {std::pair{whole, 0}, std::pair{"positive", 1}, std::pair{"negative", -1}}) {
        if (!e.contains(field)) continue;
        any = true;
        if (sign == 0 && TypeOf(action) == ActionType::Axis) {
          error(where, std::string("axis action '") + ActionName(action) + "' wants \"positive\"/\"negative\", not \"" + field + "\"");
          continue;
        }
        if (sign != 0 && TypeOf(action) == ActionType::Button) {
          error(where, std::string("button action '") + ActionName(action) + "' has no direction \"" + field + "\"");
          continue;
        }
        std::vector<std::string> names;
        if (!StringList(e[field], names)) {
          error(where + "." + field, "wants a name or a list of names");
          continue;
        }
        for (const std::string& n : names) {
          int code = lookup(n);
          if (code <= 0 && !(source == Source::PadButton && code == 0)) {
            error(where + "." + field, std::string("unknown ") + kind + " '" + n + "'");
            continue;
          }
          bindings_.push_back({action, source, code, sign, false, {}});
        }
      }
      return any;
    };

    if (root.contains("keyboard")) {
      const json& list = root["keyboard"];
      if (!list.is_array()) error("keyboard", "wants a list of bindings");
      for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        std::string where = "keyboard[" + std::to_string(i) + "]";
        int a = actionOf(list[i], where);
        if (a < 0) continue;
        if (!digital(list[i], where, a, "keys", Source::Key, [](const std::string& n) { return KeyFromName(n); }, "key"))
          error(where, "wants \"keys\" or \"positive\"/\"negative\"");
      }
    }

    if (root.contains("gamepad")) {
      const json& list = root["gamepad"];
      if (!list.is_array()) error("gamepad", "wants a list of bindings");
      for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        const json& e = list[i];
        std::string where = "gamepad[" + std::to_string(i) + "]";
        int a = actionOf(e, where);
        if (a < 0) continue;
        bool any = digital(e, where, a, "buttons", Source::PadButton,
                           [](const std::string& n) { return GamepadButtonFromName(n); }, "pad button");
        if (e.contains("axis")) {
          any = true;
          int axis = e["axis"].is_string() ? GamepadAxisFromName(e["axis"].get<std::string>()) : -1;
          if (axis < 0) {
            error(where + ".axis", "unknown pad axis " + e["axis"].dump());
          } else {
            bindings_.push_back({a, Source::PadAxis, axis, 0, boolField(e, "invert", false, where), {}});
          }
        }
        if (!any) error(where, "wants \"buttons\", \"positive\"/\"negative\" or \"axis\"");
      }
    }

    if (root.contains("softwareController")) {
      const json& list = root["softwareController"];
      if (!list.is_array()) error("softwareController", "wants a list of bindings");
      for (std::size_t i = 0; list.is_array() && i < list.size(); ++i) {
        const json& e = list[i];
        std::string where = "softwareController[" + std::to_string(i) + "]";
        int a = actionOf(e, where);
        if (a < 0) continue;
        std::string controller = stringField(e, "controller", std::string(), where);
        auto t = templates.find(controller);
        if (t == templates.end()) {
          error(where, "no software controller named '" + controller + "'");
          continue;
        }
        auto indexOf = [](const std::vector<std::string>& names, const std::string& n) {
          auto it = std::find(names.begin(), names.end(), n);
          return it == names.end() ? -1 : static_cast<int>(it - names.begin());
        };
        if (e.contains("axis") && e["axis"].is_string()) {
          int idx = indexOf(t->second.axes, e["axis"].get<std::string>());
          if (idx < 0)
            error(where, "controller '" + controller + "' has no axis " + e["axis"].dump());
          else
            bindings_.push_back({a, Source::ControllerAxis, idx, 0, boolField(e, "invert", false, where), controller});
        } else if (e.contains("button") && e["button"].is_string()) {
          int idx = indexOf(t->second.buttons, e["button"].get<std::string>());
          int sign = 0;
          if (TypeOf(a) == ActionType::Axis) sign = e.contains("sign") && e["sign"].is_number() && e["sign"].get<double>() < 0 ? -1 : 1;
          if (idx < 0)
            error(where, "controller '" + controller + "' has no button " + e["button"].dump());
          else
            bindings_.push_back({a, Source::ControllerButton, idx, sign, false, controller});
        } else {
          error(where, "wants an \"axis\" or a \"button\" name");
        }
      }
    }

  } catch (const json::exception& e) {
    // Every field is type-checked above; this only guards against a case that slipped through.
    error("file", e.what());
  }
  for (auto& p : players_) p->states_.assign(actions_.size(), ActionState{});
  return ok;
}

InputPlayer* ActionMap::GetPlayer(int id) {
  for (auto& p : players_)
    if (p->id_ == id) return p.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scripted input.

void ActionMap::InjectAction(std::string_view action, bool down) {
  int a = ActionIndex(action);
  if (a < 0) return WarnUnknownAction(action);
  if (down)
    injectedButtons_.Press(a);
  else
    injectedButtons_.Release(a);
}

void ActionMap::InjectAxis(std::string_view action, float value) {
  int a = ActionIndex(action);
  if (a < 0) return WarnUnknownAction(action);
  if (value == 0)
    injectedAxes_.erase(a);
  else
    injectedAxes_[a] = std::clamp(value, -1.0f, 1.0f);
}

void ActionMap::ClearInjected() {
  injectedButtons_.ReleaseAll();
  injectedAxes_.clear();
}

void ActionMap::LatchInjected() {
  injectedButtons_.Latch();
  latchedAxes_ = injectedAxes_;
}

// ---------------------------------------------------------------------------------------------
// Evaluation.

void ActionMap::Update(const Keyboard& keyboard, const Gamepads& pads) {
  inputSourceUpdate.Raise();
  for (auto& p : players_) Evaluate(*p, keyboard, pads);
}

void ActionMap::Evaluate(InputPlayer& player, const Keyboard& keyboard, const Gamepads& pads) {
  using Acc = Accumulated;
  acc_.assign(actions_.size(), Acc{});
  std::vector<Acc>& acc = acc_;
  auto analog = [&](Acc& a, float v) {
    if (std::fabs(v) > std::fabs(a.analog)) a.analog = v;
  };
  auto digital = [&](Acc& a, int sign) {
    if (sign > 0) a.pos = true;
    else if (sign < 0) a.neg = true;
    else a.held = true;
  };
  auto deadzoned = [&](float v) {
    float m = std::fabs(v);
    if (m <= deadzone_) return 0.0f;
    float scaled = std::min(1.0f, (m - deadzone_) / (1.0f - deadzone_));
    return v < 0 ? -scaled : scaled;
  };

  std::vector<const Gamepad*>& myPads = myPads_;
  myPads.clear();
  for (std::size_t i = 0; i < pads.All().size(); ++i) {
    bool mine = player.allGamepads_ || std::find(player.gamepadSlots_.begin(), player.gamepadSlots_.end(),
                                                  static_cast<int>(i)) != player.gamepadSlots_.end();
    if (mine) myPads.push_back(&pads.All()[i]);
  }

  for (const Binding& b : bindings_) {
    Acc& a = acc[static_cast<std::size_t>(b.action)];
    switch (b.source) {
      case Source::Key:
        if (player.keyboard_ && (keyboard.Held(b.code) || keyboard.Down(b.code))) digital(a, b.sign);
        break;
      case Source::PadButton:
        for (const Gamepad* g : myPads) {
          auto i = static_cast<std::size_t>(b.code);
          if (g->held[i] || g->down[i]) digital(a, b.sign);
        }
        break;
      case Source::PadAxis:
        for (const Gamepad* g : myPads) {
          float v = g->axes[static_cast<std::size_t>(b.code)];
          analog(a, deadzoned(b.invert ? -v : v));
        }
        break;
      case Source::ControllerAxis:
        if (SoftwareController* c = player.FindSoftwareController(b.controller)) {
          float v = c->AxisAt(b.code);
          analog(a, b.invert ? -v : v);
        }
        break;
      case Source::ControllerButton:
        if (SoftwareController* c = player.FindSoftwareController(b.controller); c && c->ButtonAt(b.code))
          digital(a, b.sign);
        break;
    }
  }
  if (player.scripted_) {
    for (KeyCode a : injectedButtons_.HeldKeys()) {
      Acc& x = acc[static_cast<std::size_t>(a)];
      x.held = x.held || TypeOf(a) == ActionType::Button;
      if (TypeOf(a) == ActionType::Axis) x.pos = true;
    }
    for (KeyCode a : injectedButtons_.DownKeys()) {
      Acc& x = acc[static_cast<std::size_t>(a)];
      if (TypeOf(a) == ActionType::Button) x.held = true;
      else x.pos = true;
    }
    for (auto [a, v] : latchedAxes_) analog(acc[static_cast<std::size_t>(a)], v);
  }

  for (std::size_t i = 0; i < actions_.size(); ++i) {
    const Acc& a = acc[i];
    ActionState& s = player.states_[i];
    const ActionState prev = s;
    if (actions_[i].type == ActionType::Button) {
      s.held = a.held || a.pos || std::fabs(a.analog) >= pressThreshold_;
      s.value = s.held ? 1.0f : 0.0f;
      s.posHeld = s.held;
      s.negHeld = false;
    } else {
      float dig = (a.pos ? 1.0f : 0.0f) - (a.neg ? 1.0f : 0.0f);
      s.value = std::fabs(a.analog) > std::fabs(dig) ? a.analog : dig;
      s.posHeld = a.pos || a.analog >= pressThreshold_;
      s.negHeld = a.neg || a.analog <= -pressThreshold_;
      s.held = s.posHeld || s.negHeld || a.held;
    }
    s.down = s.held && !prev.held;
    s.up = !s.held && prev.held;
    s.posDown = s.posHeld && !prev.posHeld;
    s.posUp = !s.posHeld && prev.posHeld;
    s.negDown = s.negHeld && !prev.negHeld;
    s.negUp = !s.negHeld && prev.negHeld;
  }
}

}  // namespace engine
