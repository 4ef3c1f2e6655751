#pragma once
// The action-mapping layer: game code asks for input by meaning ("Confirm", "Move Horizontal")
// for a numbered player, and the bindings file (assets/input/bindings.json) says which keys, pad
// buttons, pad sticks and software-controller elements stand for each action.
//
// Button actions are held, went down or came up this frame. Axis actions have a raw value from
// -1 to 1 and, for each direction separately, the same held/down/up states, so one-step menu
// navigation can ask "was left pressed this frame" even when right was pressed too.
//
// Once per frame (step 5) the map first raises inputSourceUpdate, where software-controller
// feeds write their values, then evaluates every player. States then stay fixed for the frame.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/keyboard.h"
#include "engine/input/software_controller.h"

namespace engine {

class Keyboard;
class Gamepads;
struct Gamepad;

enum class ActionType { Button, Axis };

struct ActionState {
  bool held = false, down = false, up = false;           // any direction, for axes
  bool posHeld = false, posDown = false, posUp = false;  // axis pushed positive (up / right)
  bool negHeld = false, negDown = false, negUp = false;
  float value = 0;  // axes: -1..1; buttons: 0 or 1
};

class ActionMap;

class InputPlayer {
 public:
  int id() const { return id_; }
  const std::string& name() const { return name_; }

  bool GetButton(std::string_view action) const;
  bool GetButtonDown(std::string_view action) const;
  bool GetButtonUp(std::string_view action) const;
  // Unsmoothed value of an axis action, -1..1 (a button action gives 0 or 1).
  float GetAxisRaw(std::string_view action) const;
  float GetAxis(std::string_view action) const { return GetAxisRaw(action); }
  bool GetPositiveButton(std::string_view action) const;
  bool GetPositiveButtonDown(std::string_view action) const;
  bool GetPositiveButtonUp(std::string_view action) const;
  bool GetNegativeButton(std::string_view action) const;
  bool GetNegativeButtonDown(std::string_view action) const;
  bool GetNegativeButtonUp(std::string_view action) const;
  // -1 if the negative direction went down this frame, else 1 for the positive one, else 0.
  int GetAxisDown(std::string_view action) const;
  // Any button action held / gone down this frame.
  bool GetAnyButton() const;
  bool GetAnyButtonDown() const;
  const ActionState* State(std::string_view action) const;

  std::size_t SoftwareControllerCount() const { return controllers_.size(); }
  SoftwareController* GetSoftwareController(std::size_t index = 0);
  SoftwareController* FindSoftwareController(std::string_view name);

 private:
  friend class ActionMap;
  const ActionMap* map_ = nullptr;
  int id_ = 0;
  std::string name_;
  bool keyboard_ = true;
  bool allGamepads_ = true;
  std::vector<int> gamepadSlots_;  // by connection order, when not all
  bool scripted_ = false;
  std::vector<std::unique_ptr<SoftwareController>> controllers_;
  std::vector<ActionState> states_;
};

class ActionMap {
 public:
  ActionMap();
  ~ActionMap();
  ActionMap(const ActionMap&) = delete;
  ActionMap& operator=(const ActionMap&) = delete;

  // Replaces every action, player and binding. Bad entries are logged errors naming the entry
  // and are skipped; returns false when anything was wrong (the good entries still load).
  bool Load(const std::string& path);
  bool LoadFromText(std::string_view json, const std::string& sourceName = "bindings");

  int ActionIndex(std::string_view name) const;  // -1 if unknown
  bool HasAction(std::string_view name) const { return ActionIndex(name) >= 0; }
  ActionType TypeOf(int action) const { return actions_[static_cast<std::size_t>(action)].type; }
  const std::string& ActionName(int action) const { return actions_[static_cast<std::size_t>(action)].name; }
  std::size_t ActionCount() const { return actions_.size(); }

  InputPlayer* GetPlayer(int id);  // nullptr (and a warning) for an unknown id
  const std::vector<std::unique_ptr<InputPlayer>>& Players() const { return players_; }

  // Software-controller feeds run here, before the actions are evaluated for the frame.
  Event<> inputSourceUpdate;

  // Scripted presses and axis values, straight to actions of the scripted player (player 0
  // unless the file marks another with "script": true). Latched with the devices at frame start.
  void InjectAction(std::string_view action, bool down);
  void InjectAxis(std::string_view action, float value);
  void ClearInjected();
  void LatchInjected();

  // Frame step 5.
  void Update(const Keyboard& keyboard, const Gamepads& pads);

  // Unknown action names asked by game code: warned once each.
  void WarnUnknownAction(std::string_view name) const;

 private:
  enum class Source { Key, PadButton, PadAxis, ControllerAxis, ControllerButton };
  struct Binding {
    int action;
    Source source;
    int code;  // key code, pad button or axis, controller element index
    int sign;  // +1 / -1 for one direction of an axis action; 0 for the whole value
    bool invert = false;
    std::string controller;  // software controller name
  };
  struct Action {
    std::string name;
    ActionType type;
  };
  struct Template {
    std::vector<std::string> axes, buttons;
  };
  // What the bindings of one action say this frame, before it becomes an ActionState.
  struct Accumulated {
    bool held = false, pos = false, neg = false;
    float analog = 0;  // the strongest analog value
  };
  void Evaluate(InputPlayer& player, const Keyboard& keyboard, const Gamepads& pads);
  void Reset();
  struct BindingsReader;

  std::vector<Action> actions_;
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> actionIndex_;
  std::vector<Binding> bindings_;
  std::vector<std::unique_ptr<InputPlayer>> players_;
  float deadzone_ = 0.2f;
  float pressThreshold_ = 0.5f;
  Keyboard injectedButtons_;  // keyed by action index
  std::unordered_map<int, float> injectedAxes_, latchedAxes_;
  mutable std::vector<std::string> warned_;
  // Reused by Evaluate every frame, so that a steady frame allocates nothing.
  std::vector<Accumulated> acc_;
  std::vector<const Gamepad*> myPads_;
};

}  // namespace engine
