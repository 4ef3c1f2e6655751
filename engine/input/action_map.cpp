/*
 * Turns a bindings file and the current state of keyboard, pads and software controllers into
 * per-player action states that game code queries by name. Loading flattens the file into one list
 * of bindings, each tying a device element to an action number, and that number also indexes the
 * states of every player and the scripted input. Each update lets the feeds write, then folds the
 * bindings into one accumulator per action and compares the result with the previous state to find
 * presses and releases. Scripted input takes part only once it has been latched. A reload replaces
 * the players, so pointers to players, their controllers or their states must not be kept across
 * it.
 */
#include "engine/input/action_map.h"

#include <algorithm>
#include <cmath>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/input/gamepads.h"
#include "engine/input/keyboard.h"

namespace engine {

// ---------------------------------------------------------------------------------------------
// Player queries.

const ActionState* InputPlayer::State(std::string_view action) const {
  // A player that no map has adopted has no actions, so every query on it reads as idle.
  if (!map_) return nullptr;
  int i = map_->ActionIndex(action);
  if (i < 0) {
    map_->WarnUnknownAction(action);
    return nullptr;
  }
  // The index is in range because LoadFromText gives every player one state per action once the
  // action list is final. The pointer dies with the next load.
  return &states_[static_cast<std::size_t>(i)];
}

// An unknown action reads as not held, here and in the queries below. For an axis action this is
// true when either direction is held.
bool InputPlayer::GetButton(std::string_view a) const {
  auto* s = State(a);
  return s && s->held;
}
bool InputPlayer::GetButtonDown(std::string_view a) const {
  auto* s = State(a);
  return s && s->down;
}
bool InputPlayer::GetButtonUp(std::string_view a) const {
  auto* s = State(a);
  return s && s->up;
}
// Buttons answer 0 or 1 here, because Evaluate writes a value for them too.
float InputPlayer::GetAxisRaw(std::string_view a) const {
  auto* s = State(a);
  return s ? s->value : 0.0f;
}
bool InputPlayer::GetPositiveButton(std::string_view a) const {
  auto* s = State(a);
  return s && s->posHeld;
}
bool InputPlayer::GetPositiveButtonDown(std::string_view a) const {
  auto* s = State(a);
  return s && s->posDown;
}
bool InputPlayer::GetPositiveButtonUp(std::string_view a) const {
  auto* s = State(a);
  return s && s->posUp;
}
bool InputPlayer::GetNegativeButton(std::string_view a) const {
  auto* s = State(a);
  return s && s->negHeld;
}
bool InputPlayer::GetNegativeButtonDown(std::string_view a) const {
  auto* s = State(a);
  return s && s->negDown;
}
bool InputPlayer::GetNegativeButtonUp(std::string_view a) const {
  auto* s = State(a);
  return s && s->negUp;
}

// The negative direction is tested first, so it wins when both directions go down in the same
// frame.
int InputPlayer::GetAxisDown(std::string_view a) const {
  const ActionState* s = State(a);
  if (!s) return 0;
  if (s->negDown) return -1;
  return s->posDown ? 1 : 0;
}

// Axis actions are skipped, so a pushed stick bound only to an axis does not count as a button.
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

// The player keeps ownership; an index past the end gives null rather than failing.
SoftwareController* InputPlayer::GetSoftwareController(std::size_t index) {
  return index < controllers_.size() ? controllers_[index].get() : nullptr;
}

// The first match wins. Evaluate finds the source of a controller binding through this same
// search, so a feed that writes to the controller found here reaches the actions.
SoftwareController* InputPlayer::FindSoftwareController(std::string_view name) {
  for (auto& c : controllers_)
    if (c->name() == name) return c.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Loading.

ActionMap::ActionMap() { Reset(); }
ActionMap::~ActionMap() = default;

// Leaves the map usable with no file at all: no actions, and one scripted player with id 0 that
// takes the keyboard and all pads.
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

// The map's hash and comparison accept a string_view directly, so the lookup by name made on every
// query builds no temporary string.
int ActionMap::ActionIndex(std::string_view name) const {
  auto it = actionIndex_.find(name);
  return it == actionIndex_.end() ? -1 : it->second;
}

// Queries may ask for the same wrong name every frame, so names already reported are remembered.
// Reset does not clear that list, so a reload does not repeat the warnings.
void ActionMap::WarnUnknownAction(std::string_view name) const {
  if (name.empty()) return;  // "no action": the caller already said why
  std::string n(name);
  if (std::find(warned_.begin(), warned_.end(), n) != warned_.end()) return;
  warned_.push_back(n);
  Log::Warning("[Input] no input action named '" + n + "'");
}

namespace {
// A bindings file is small and flat; anything deeper or larger is damage.
constexpr JsonLimits kBindingsLimits{4u * 1024u * 1024u, 16};
}  // namespace

// An unreadable file returns before anything is reset, so the bindings loaded earlier stay in
// force. Once the text has been read, LoadFromText discards them even if parsing then fails.
bool ActionMap::Load(const std::string& path) {
  auto text = Files::ReadText(path, kBindingsLimits.maxBytes);
  if (!text) {
    Log::Error("[Input] cannot read the bindings file " + path + " (missing, unreadable or larger than " +
               JsonReader::SizeText(kBindingsLimits.maxBytes) + ")");
    return false;
  }
  return LoadFromText(*text, path);
}

// Reads one bindings file into an ActionMap, one section at a time. Every problem is an error
// naming the file and the entry; the entry is skipped and the rest still loads.
struct ActionMap::BindingsReader {
  ActionMap& map;
  // Lives only as long as the reading does. Players and controller bindings both look names up
  // here; a binding keeps just the element's position in the template's list.
  std::unordered_map<std::string, Template> templates;

  // A string or a list of strings; false (with an error) for anything else.
  static bool Names(const JsonValue& v, std::vector<std::string>& out, const char* want) {
    if (v.IsString()) {
      out.emplace_back(v.GetString());
      return true;
    }
    // The list is checked in full before anything is copied, so one bad element leaves out
    // untouched. An empty list is valid and adds no names.
    bool ok = v.IsArray();
    v.ForEach([&](const JsonValue& e) { ok = ok && e.IsString(); });
    if (!ok) {
      v.Error(want);
      return false;
    }
    v.ForEach([&](const JsonValue& e) { out.emplace_back(e.GetString()); });
    return true;
  }
  static bool Bool(const JsonValue& o, const char* key, bool fallback) {
    const JsonValue v = o.Member(key);
    if (!v.IsPresent()) return fallback;
    if (!v.IsBool()) {
      v.Error("wants true or false");
      return fallback;
    }
    return v.GetBool();
  }
  static std::string Name(const JsonValue& o, const char* key, std::string fallback) {
    const JsonValue v = o.Member(key);
    if (!v.IsPresent()) return fallback;
    if (!v.IsString()) {
      v.Error("wants a name");
      return fallback;
    }
    return std::string(v.GetString());
  }
  // A number in [lo, hi] (or (lo, hi] when the low end is open) into *out.
  static void Tuning(const JsonValue& v, float lo, bool openLow, float hi, bool openHigh, float* out,
                     const char* want) {
    // An absent setting leaves *out as it was.
    if (!v.IsPresent()) return;
    const double d = v.GetNumber();
    const bool ok = v.IsNumber() && (openLow ? d > lo : d >= lo) && (openHigh ? d < hi : d <= hi);
    if (ok) *out = static_cast<float>(d);
    else v.Error(want);
  }
  // A list section: each entry through fn.
  template <typename Fn>
  static void List(const JsonValue& v, Fn&& fn) {
    if (!v.IsPresent()) return;
    if (!v.IsArray()) return v.Error("wants a list of bindings");
    v.ForEach(fn);
  }

  // Numbers actions in reading order, buttons before axes: buttons ["A", "B"] and axes ["X"]
  // become 0, 1 and 2. A name may appear once across both lists, since both share one index.
  void Actions(const JsonValue& acts) {
    if (!acts.IsObject()) return acts.Error("missing (wants {\"buttons\": [...], \"axes\": [...]})");
    for (auto [key, type] : {std::pair{"buttons", ActionType::Button}, std::pair{"axes", ActionType::Axis}}) {
      const JsonValue list = acts.Member(key);
      std::vector<std::string> names;
      if (!list.IsPresent() || !Names(list, names, "wants a list of names")) continue;
      for (const std::string& n : names) {
        if (n.empty() || map.actionIndex_.contains(n)) {
          list.Error(n.empty() ? "empty action name" : "action '" + n + "' twice");
          continue;
        }
        // The index is taken before the push, so it equals the position the action is about to get
        // in actions_.
        map.actionIndex_[n] = static_cast<int>(map.actions_.size());
        map.actions_.push_back({n, type});
      }
    }
  }

  void Templates(const JsonValue& sc) {
    if (!sc.IsPresent()) return;
    if (!sc.IsObject()) return sc.Error("wants an object of controller name to {axes, buttons}");
    sc.ForEachMember([&](std::string_view name, const JsonValue& v) {
      // Built aside and stored only when both lists are good, so a half-read controller never
      // becomes available to players or bindings.
      Template t;
      const char* want = "wants {\"axes\": [names], \"buttons\": [names]}";
      if (!v.IsObject()) return v.Error(want);
      if (v.Has("axes") && !Names(v.Member("axes"), t.axes, want)) return;
      if (v.Has("buttons") && !Names(v.Member("buttons"), t.buttons, want)) return;
      templates[std::string(name)] = std::move(t);
    });
  }

  // The player is added to the map only at the very end, so each early return drops the entry
  // whole.
  void Player(const JsonValue& pj, bool& anyScripted) {
    const JsonValue id = pj.Member("id");
    if (!pj.IsObject() || !id.IsInteger() || id.GetInt() < INT32_MIN || id.GetInt() > INT32_MAX)
      return pj.Error("wants an object with a whole-number \"id\"");
    auto p = std::make_unique<InputPlayer>();
    p->map_ = &map;
    p->id_ = static_cast<int>(id.GetInt());
    // Searches the players accepted so far, so the first entry with an id is kept and a later one
    // is refused.
    if (map.GetPlayer(p->id_) != nullptr) return pj.Error("player id " + std::to_string(p->id_) + " twice");
    p->name_ = Name(pj, "name", "Player" + std::to_string(p->id_));
    p->keyboard_ = Bool(pj, "keyboard", true);
    p->scripted_ = Bool(pj, "script", false);
    anyScripted = anyScripted || p->scripted_;
    // Without this field the player listens to all pads. An empty list passes the number check and
    // gives a player with no pads.
    if (const JsonValue g = pj.Member("gamepads"); g.IsPresent()) {
      bool numbers = g.IsArray();
      g.ForEach([&](const JsonValue& e) { numbers = numbers && e.IsInteger() && std::abs(e.GetInt()) <= 1000; });
      if (g.GetString() == "all") {
        p->allGamepads_ = true;
      } else if (numbers) {
        p->allGamepads_ = false;
        // These numbers are positions in the pad list that Evaluate walks; one that matches no pad
        // there simply has no effect.
        g.ForEach([&](const JsonValue& e) { p->gamepadSlots_.push_back(static_cast<int>(e.GetInt())); });
      } else {
        g.Error("wants \"all\" or a list of pad numbers");
      }
    }
    if (const JsonValue sc = pj.Member("softwareControllers"); sc.IsPresent()) {
      std::vector<std::string> names;
      Names(sc, names, "wants a list of names");
      for (const std::string& n : names) {
        auto t = templates.find(n);
        if (t == templates.end()) {
          sc.Error("no software controller named '" + n + "'");
          continue;
        }
        // Each player gets its own controller object, so two players naming the same template do
        // not share values.
        p->controllers_.push_back(std::make_unique<SoftwareController>(n, t->second.axes, t->second.buttons));
      }
    }
    map.players_.push_back(std::move(p));
  }

  void Players(const JsonValue& ps) {
    // With no players section the default player made by Reset stays.
    if (!ps.IsPresent()) return;
    if (!ps.IsArray() || ps.Size() == 0) return ps.Error("wants a list of players");
    // Removes the default player first, otherwise an entry with id 0 would be refused as a
    // duplicate.
    map.players_.clear();
    bool anyScripted = false;
    ps.ForEach([&](const JsonValue& pj) { Player(pj, anyScripted); });
    if (map.players_.empty()) map.Reset();
    // Injected input needs a player to land on, so the first one accepted takes it when the file
    // marks none.
    if (!anyScripted && !map.players_.empty()) map.players_.front()->scripted_ = true;
  }

  // The action an entry binds; -1 (with an error) when it names none.
  int ActionOf(const JsonValue& e) const {
    // Callers only test for a negative result and return; the error has already been reported
    // here.
    const JsonValue a = e.Member("action");
    if (!e.IsObject() || !a.IsString()) {
      e.Error("wants an object with an \"action\"");
      return -1;
    }
    const int index = map.ActionIndex(a.GetString());
    if (index < 0) e.Error("no action named '" + std::string(a.GetString()) + "'");
    return index;
  }

  // "keys"/"buttons" for a button action; "positive"/"negative" for one direction of an axis.
  // False when the entry has none of them.
  template <typename Lookup>
  bool Digital(const JsonValue& e, int action, const char* whole, Source source, Lookup&& lookup, const char* kind) {
    // Set as soon as a field is present, even if its content is then refused, so the caller does
    // not add a second error saying the fields are missing.
    bool any = false;
    // The sign travels into the binding: 0 for the whole action, 1 or -1 for one direction. An
    // axis entry with two names under "positive" and one under "negative" yields three bindings,
    // signed 1, 1 and -1.
    for (auto [field, sign] : {std::pair{whole, 0}, std::pair{"positive", 1}, std::pair{"negative", -1}}) {
      const JsonValue v = e.Member(field);
      if (!v.IsPresent()) continue;
      any = true;
      if (sign == 0 && map.TypeOf(action) == ActionType::Axis) {
        e.Error(std::string("axis action '") + map.ActionName(action) + "' wants \"positive\"/\"negative\", not \"" +
                field + "\"");
        continue;
      }
      if (sign != 0 && map.TypeOf(action) == ActionType::Button) {
        e.Error(std::string("button action '") + map.ActionName(action) + "' has no direction \"" + field + "\"");
        continue;
      }
      std::vector<std::string> names;
      if (!Names(v, names, "wants a name or a list of names")) continue;
      for (const std::string& n : names) {
        const int code = lookup(n);
        // Zero is a usable code for a pad button but counts as unknown for a key; negative codes
        // are unknown for both.
        if (code <= 0 && !(source == Source::PadButton && code == 0)) {
          v.Error(std::string("unknown ") + kind + " '" + n + "'");
          continue;
        }
        map.bindings_.push_back({action, source, code, sign, false, {}});
      }
    }
    return any;
  }

  void Keyboard(const JsonValue& e) {
    const int a = ActionOf(e);
    if (a >= 0 && !Digital(
                      e, a, "keys", Source::Key, [](const std::string& n) { return KeyFromName(n); }, "key"))
      e.Error("wants \"keys\" or \"positive\"/\"negative\"");
  }

  void Gamepad(const JsonValue& e) {
    const int a = ActionOf(e);
    if (a < 0) return;
    // One entry may carry both buttons and an axis; each adds its own bindings to the same action.
    bool any = Digital(
        e, a, "buttons", Source::PadButton, [](const std::string& n) { return GamepadButtonFromName(n); },
        "pad button");
    if (const JsonValue axis = e.Member("axis"); axis.IsPresent()) {
      any = true;
      const int code = axis.IsString() ? GamepadAxisFromName(axis.GetString()) : -1;
      // The sign is 0 because the stick value carries its own direction; invert flips it during
      // evaluation. A button action may be bound this way too, and is then pressed by passing the
      // threshold.
      if (code < 0) axis.Error("unknown pad axis " + Quoted(axis));
      else map.bindings_.push_back({a, Source::PadAxis, code, 0, Bool(e, "invert", false), {}});
    }
    if (!any) e.Error("wants \"buttons\", \"positive\"/\"negative\" or \"axis\"");
  }

  void Controller(const JsonValue& e) {
    const int a = ActionOf(e);
    if (a < 0) return;
    const std::string controller = Name(e, "controller", std::string());
    // Checked against the templates, not against any player's controllers: bindings are shared by
    // all players, and Evaluate passes over players that lack this controller.
    auto t = templates.find(controller);
    if (t == templates.end()) return e.Error("no software controller named '" + controller + "'");
    auto indexOf = [](const std::vector<std::string>& names, std::string_view n) {
      auto it = std::find(names.begin(), names.end(), n);
      return it == names.end() ? -1 : static_cast<int>(it - names.begin());
    };
    const JsonValue axis = e.Member("axis"), button = e.Member("button");
    // An axis name takes precedence when an entry has both an axis and a button.
    if (axis.IsString()) {
      const int idx = indexOf(t->second.axes, axis.GetString());
      if (idx < 0) e.Error("controller '" + controller + "' has no axis " + Quoted(axis));
      else map.bindings_.push_back({a, Source::ControllerAxis, idx, 0, Bool(e, "invert", false), controller});
    } else if (button.IsString()) {
      const int idx = indexOf(t->second.buttons, button.GetString());
      int sign = 0;
      // A controller button pushes an axis one way, negative only for a "sign" below zero. For a
      // button action the sign stays 0.
      if (map.TypeOf(a) == ActionType::Axis) sign = e.Member("sign").GetNumber() < 0 ? -1 : 1;
      if (idx < 0) e.Error("controller '" + controller + "' has no button " + Quoted(button));
      else map.bindings_.push_back({a, Source::ControllerButton, idx, sign, false, controller});
    } else {
      e.Error("wants an \"axis\" or a \"button\" name");
    }
  }

  // A name as the file wrote it, for messages.
  static std::string Quoted(const JsonValue& v) {
    return v.IsString() ? "\"" + std::string(v.GetString()).substr(0, 64) + "\"" : std::string(v.KindName());
  }

  void Read(const JsonValue& root) {
    // The upper end is open because Evaluate divides by 1 - deadzone_.
    Tuning(root.Member("deadzone"), 0, false, 1, true, &map.deadzone_, "wants a number from 0 to below 1");
    // Zero is excluded because a resting axis would then satisfy the >= test and count as pressed.
    Tuning(root.Member("pressThreshold"), 0, true, 1, false, &map.pressThreshold_, "wants a number above 0 up to 1");
    // The order matters: players refer to templates, and the binding sections refer to both
    // actions and templates, so those must be read first.
    Actions(root.Member("actions"));
    Templates(root.Member("softwareControllers"));
    Players(root.Member("players"));
    List(root.Member("keyboard"), [&](const JsonValue& e) { Keyboard(e); });
    List(root.Member("gamepad"), [&](const JsonValue& e) { Gamepad(e); });
    List(root.Member("softwareController"), [&](const JsonValue& e) { Controller(e); });
  }
};

bool ActionMap::LoadFromText(std::string_view text, const std::string& sourceName) {
  // Runs before parsing, so text that cannot be parsed leaves an empty map with the default
  // player, not a mix of old and new bindings.
  Reset();
  JsonReader in(sourceName);
  const JsonValue root = in.Parse(text, kBindingsLimits) ? in.RootObject() : JsonValue();
  if (root.IsPresent()) BindingsReader{*this, {}}.Read(root);
  for (const std::string& e : in.Errors()) Log::Error("[Input] " + e);
  // The reader can count more errors than it keeps as text; the difference is reported as one
  // line.
  if (in.ErrorCount() > in.Errors().size())
    Log::Error("[Input] " + sourceName + ": ... and " + std::to_string(in.ErrorCount() - in.Errors().size()) +
               " more errors");
  // Done last, when the number of actions is settled, because State and Evaluate index these
  // arrays by action number. All states start idle, so an input held across a load goes down again
  // on the next update.
  for (auto& p : players_) p->states_.assign(actions_.size(), ActionState{});
  return !in.HasErrors();
}

// Also used while loading to detect repeated ids, where finding nothing is the normal case.
InputPlayer* ActionMap::GetPlayer(int id) {
  for (auto& p : players_)
    if (p->id_ == id) return p.get();
  return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Scripted input.

void ActionMap::InjectAction(std::string_view action, bool down) {
  // The action number stands in for a key code in injectedButtons_. The press stays until it is
  // released or cleared, and reaches the actions only after LatchInjected.
  int a = ActionIndex(action);
  if (a < 0) return WarnUnknownAction(action);
  if (down) injectedButtons_.Press(a);
  else injectedButtons_.Release(a);
}

void ActionMap::InjectAxis(std::string_view action, float value) {
  int a = ActionIndex(action);
  if (a < 0) return WarnUnknownAction(action);
  // Zero means no injected value, so the entry is removed. Other values persist between frames and
  // are limited to the axis range: 1.7 is stored as 1.
  if (value == 0) injectedAxes_.erase(a);
  else injectedAxes_[a] = std::clamp(value, -1.0f, 1.0f);
}

void ActionMap::ClearInjected() {
  // Axis values that are already latched remain in use until the next LatchInjected.
  injectedButtons_.ReleaseAll();
  injectedAxes_.clear();
}

void ActionMap::LatchInjected() {
  injectedButtons_.Latch();
  // Evaluate reads this copy, so an InjectAxis call made later in the frame waits for the next
  // latch.
  latchedAxes_ = injectedAxes_;
}

// ---------------------------------------------------------------------------------------------
// Evaluation.

void ActionMap::Update(const Keyboard& keyboard, const Gamepads& pads) {
  // Must come before the loop, so that values the feeds write now count in this frame and not the
  // next.
  inputSourceUpdate.Raise();
  for (auto& p : players_) Evaluate(*p, keyboard, pads);
}

void ActionMap::Evaluate(InputPlayer& player, const Keyboard& keyboard, const Gamepads& pads) {
  using Acc = Accumulated;
  // Starts every player from a blank accumulator; the vector keeps its capacity from the previous
  // call.
  acc_.assign(actions_.size(), Acc{});
  std::vector<Acc>& acc = acc_;
  // Keeps the value furthest from zero, sign included: 0.3 followed by -0.8 leaves -0.8. On a tie
  // the earlier one stays.
  auto analog = [&](Acc& a, float v) {
    if (std::fabs(v) > std::fabs(a.analog)) a.analog = v;
  };
  auto digital = [&](Acc& a, int sign) {
    if (sign > 0) a.pos = true;
    else if (sign < 0) a.neg = true;
    else a.held = true;
  };
  // Rescales what lies beyond the deadzone so the output grows from 0 without a jump. With a
  // deadzone of 0.2, an input of 0.2 gives 0, 0.6 gives 0.4 / 0.8 = 0.5, and 1 gives 1.
  auto deadzoned = [&](float v) {
    float m = std::fabs(v);
    if (m <= deadzone_) return 0.0f;
    float scaled = std::min(1.0f, (m - deadzone_) / (1.0f - deadzone_));
    return v < 0 ? -scaled : scaled;
  };

  std::vector<const Gamepad*>& myPads = myPads_;
  // The list is shared scratch, so the previous player's pads must go first.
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
        // Down is tested as well as Held so that a key pressed and released between two frames
        // still counts as held for one frame. Pad buttons below follow the same rule.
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
          // Controller values are taken as the feed wrote them, with no deadzone applied.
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
    // A scripted press on an axis action means its positive direction; the negative one is reached
    // through InjectAxis.
    for (KeyCode a : injectedButtons_.HeldKeys()) {
      Acc& x = acc[static_cast<std::size_t>(a)];
      x.held = x.held || TypeOf(a) == ActionType::Button;
      if (TypeOf(a) == ActionType::Axis) x.pos = true;
    }
    // Catches presses that were already released again by the time of the latch, which the held
    // list no longer contains.
    for (KeyCode a : injectedButtons_.DownKeys()) {
      Acc& x = acc[static_cast<std::size_t>(a)];
      if (TypeOf(a) == ActionType::Button) x.held = true;
      else x.pos = true;
    }
    // Injected values compete by strength with the real devices and skip the deadzone, so a small
    // scripted value arrives unchanged.
    for (auto [a, v] : latchedAxes_) analog(acc[static_cast<std::size_t>(a)], v);
  }

  for (std::size_t i = 0; i < actions_.size(); ++i) {
    const Acc& a = acc[i];
    ActionState& s = player.states_[i];
    // Copied before the fields are overwritten, because the edges below compare the old held flags
    // with the new ones.
    const ActionState prev = s;
    if (actions_[i].type == ActionType::Button) {
      // The magnitude is used, so a stick pushed either way presses the button: with a threshold
      // of 0.5, -0.6 counts as held.
      s.held = a.held || a.pos || std::fabs(a.analog) >= pressThreshold_;
      s.value = s.held ? 1.0f : 0.0f;
      s.posHeld = s.held;
      s.negHeld = false;
    } else {
      // Opposite directions cancel to 0, yet both stay held separately below. The analog value
      // wins only when it is stronger: against one held direction, -0.4 loses to 1, while with
      // both directions held, 0.3 beats 0.
      float dig = (a.pos ? 1.0f : 0.0f) - (a.neg ? 1.0f : 0.0f);
      s.value = std::fabs(a.analog) > std::fabs(dig) ? a.analog : dig;
      // The value and the held flags are separate: with a threshold of 0.5, an analog 0.3 gives a
      // value of 0.3 but holds neither direction.
      s.posHeld = a.pos || a.analog >= pressThreshold_;
      s.negHeld = a.neg || a.analog <= -pressThreshold_;
      s.held = s.posHeld || s.negHeld || a.held;
    }
    // For an axis this edge covers both directions together. Going straight from positive to
    // negative sets posUp and negDown, but neither down nor up, since held never dropped.
    s.down = s.held && !prev.held;
    s.up = !s.held && prev.held;
    s.posDown = s.posHeld && !prev.posHeld;
    s.posUp = !s.posHeld && prev.posHeld;
    s.negDown = s.negHeld && !prev.negHeld;
    s.negUp = !s.negHeld && prev.negHeld;
  }
}

}  // namespace engine
