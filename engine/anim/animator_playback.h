#pragma once
// The state machine of one animator, without any object: parameter values, the current state,
// how far it has played, transitions, and the clip events it passes. The Animator component
// drives one of these each frame; tests drive it directly.
//
// Update(dt): the current state plays for dt (times its speed and the global speed; a negative
// speed plays the clip backwards, from its last frame), raising the clip events the playhead
// passes, then the first transition whose conditions hold (from any state first, then from the
// current one, in file order) switches state; the triggers it tested are consumed. A trigger
// stays set until a transition consumes it or ResetTrigger clears it. At most one transition
// per update.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"

namespace engine {

class AnimatorPlayback {
 public:
  using EventSink = std::function<void(const AnimClipEvent&)>;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  // Prefix for warnings, such as the object's path.
  void SetOwnerName(std::string name) { owner_ = std::move(name); }

  // Parameters. Unknown names and wrong types log a warning and change nothing.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;  // also a trigger's latch
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Jumps to a state now (normalizedTime in played clip lengths). Unknown names log a warning.
  bool Play(std::string_view stateName, float normalizedTime = 0);

  void Update(float dt, const EventSink& events = {});

  // Multiplies every state's speed (1.5 for a sprint).
  float speed = 1;

  int currentState() const { return state_; }
  const std::string& CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  // Clip lengths played since the state was entered (keeps counting over loops).
  float NormalizedTime() const { return static_cast<float>(played_); }
  // The state's own speed (negative: backwards), without the global speed.
  float CurrentStateSpeed() const;
  // The clip shown now, its frame, and where in it the playhead is (0 first frame, 1 end).
  const AnimClip* CurrentClip() const;
  int CurrentFrame() const;
  float ClipPosition() const;
  // The sprite of the current frame, or empty.
  const std::string& CurrentSprite() const;

 private:
  int Param(std::string_view name, const char* action) const;
  int SelectClip() const;
  void Enter(int state, float played);
  bool Holds(const AnimCondition& c) const;
  void RaiseEvents(const AnimClip& clip, double from, double to, bool inclusiveStart, const EventSink& events);
  float EffectiveSpeed() const;
  bool Backwards() const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  std::string owner_;
  int state_ = -1;
  int clip_ = -1;
  double played_ = 0;
  std::uint64_t entered_ = 0;  // counts state entries: an event that switches state stops the rest
  bool fresh_ = true;          // entered and not yet played: events at the start still fire
};

}  // namespace engine
