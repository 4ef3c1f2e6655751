/*
 * Runs one animator over a shared, read-only controller, with parameter values stored as floats in
 * the controller's parameter order. Entering a state resets its progress, measured in clip
 * lengths, and picks a clip; each update re-picks the clip, advances progress, raises the events
 * passed and then tests transitions. Frame, position and sprite are computed on request from that
 * progress and the sign of the speed. Event handlers may switch state in the middle of an update,
 * which a counter of state entries detects. A controller with states must be set before anything
 * plays.
 */
#include "engine/anim/animator_playback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
// Returned by reference when there is no state or sprite, so it has to outlive the calls.
const std::string kEmpty;
// Absorbs float rounding in threshold, frame, event and exit time comparisons.
constexpr float kEps = 1e-5f;
const char* TypeName(AnimParamType t) {
  switch (t) {
    case AnimParamType::Trigger: return "trigger";
    case AnimParamType::Bool: return "bool";
    case AnimParamType::Int: return "int";
    case AnimParamType::Float: return "float";
  }
  return "?";
}
}  // namespace

// The entry counter is not reset here, so an event handler that swaps controllers is still noticed
// by the update that called it. The global speed and owner name also carry over.
void AnimatorPlayback::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  state_ = clip_ = -1;
  played_ = 0;
  if (!controller_) return;
  // Must be filled before Enter, because picking a blend's clip reads these values by parameter
  // index.
  for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  if (!controller_->states.empty()) Enter(controller_->defaultState, 0);
}

// Without a controller this returns -1 silently, so setters do nothing and getters give false or
// 0.
int AnimatorPlayback::Param(std::string_view name, const char* action) const {
  const int p = controller_ ? controller_->FindParameter(name) : -1;
  if (p < 0 && controller_)
    Log::Warning("[Animator] " + owner_ + (owner_.empty() ? "" : ": ") + "cannot " + action + " '" + std::string(name) +
                 "': no such parameter in " + controller_->source);
  return p;
}

bool AnimatorPlayback::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

void AnimatorPlayback::SetTrigger(std::string_view name) {
  const int p = Param(name, "set the trigger");
  if (p < 0) return;
  if (controller_->parameters[p].type != AnimParamType::Trigger)
    Log::Warning("[Animator] " + owner_ + ": '" + std::string(name) + "' is a " +
                 TypeName(controller_->parameters[p].type) + ", not a trigger");
  else values_[p] = 1;
}
void AnimatorPlayback::ResetTrigger(std::string_view name) {
  const int p = Param(name, "reset the trigger");
  if (p >= 0 && controller_->parameters[p].type == AnimParamType::Trigger) values_[p] = 0;
}
void AnimatorPlayback::SetBool(std::string_view name, bool value) {
  const int p = Param(name, "set the bool");
  if (p < 0) return;
  if (controller_->parameters[p].type != AnimParamType::Bool)
    Log::Warning("[Animator] " + owner_ + ": '" + std::string(name) + "' is a " +
                 TypeName(controller_->parameters[p].type) + ", not a bool");
  else values_[p] = value ? 1.0f : 0.0f;
}
// Whole numbers up to 2^24 are exact in the float storage.
void AnimatorPlayback::SetInteger(std::string_view name, int value) {
  const int p = Param(name, "set the int");
  if (p < 0) return;
  if (controller_->parameters[p].type != AnimParamType::Int)
    Log::Warning("[Animator] " + owner_ + ": '" + std::string(name) + "' is a " +
                 TypeName(controller_->parameters[p].type) + ", not an int");
  else values_[p] = static_cast<float>(value);
}
void AnimatorPlayback::SetFloat(std::string_view name, float value) {
  const int p = Param(name, "set the float");
  if (p < 0) return;
  if (controller_->parameters[p].type != AnimParamType::Float)
    Log::Warning("[Animator] " + owner_ + ": '" + std::string(name) + "' is a " +
                 TypeName(controller_->parameters[p].type) + ", not a float");
  else values_[p] = std::isfinite(value) ? value : 0.0f;
}
bool AnimatorPlayback::GetBool(std::string_view name) const {
  const int p = Param(name, "read");
  return p >= 0 && values_[p] != 0;
}
// Getters don't check the type: a float parameter holding 2.6 reads as 3 here.
int AnimatorPlayback::GetInteger(std::string_view name) const {
  const int p = Param(name, "read");
  return p >= 0 ? static_cast<int>(std::lround(values_[p])) : 0;
}
float AnimatorPlayback::GetFloat(std::string_view name) const {
  const int p = Param(name, "read");
  return p >= 0 ? values_[p] : 0.0f;
}

bool AnimatorPlayback::Play(std::string_view stateName, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(stateName) : -1;
  if (s < 0) {
    Log::Warning("[Animator] " + owner_ + (owner_.empty() ? "" : ": ") + "no state '" + std::string(stateName) +
                 "' to play" + (controller_ ? " in " + controller_->source : std::string(" (no controller)")));
    return false;
  }
  // Negative times start at 0. Naming the current state restarts it, and starting at 0.5 skips the
  // events before that point but still raises one exactly on it.
  Enter(s, std::max(0.0f, normalizedTime));
  return true;
}

void AnimatorPlayback::Enter(int state, float played) {
  ++entered_;
  state_ = state;
  played_ = played;
  fresh_ = true;
  // Picked at once, so the new clip and frame can be queried before the next update.
  clip_ = SelectClip();
}

int AnimatorPlayback::SelectClip() const {
  if (!controller_ || state_ < 0) return -1;
  const AnimState& s = controller_->states[state_];
  if (!s.IsBlend()) return s.clip;
  if (s.motions.empty()) return -1;
  const float v = s.blendParameter >= 0 ? values_[s.blendParameter] : 0.0f;
  if (s.blendSelect == BlendSelect::Nearest) {
    const AnimBlendMotion* best = &s.motions.front();
    // With thresholds 1 and 3 and a value of 2 both distances are 1, so the earlier motion stays;
    // the margin keeps rounding from breaking such ties.
    for (const auto& m : s.motions)
      if (std::fabs(m.threshold - v) < std::fabs(best->threshold - v) - kEps) best = &m;
    return best->clip;
  }
  // Relies on the motions being sorted. With thresholds 0, 1 and 3, a value of 2 ends on the
  // motion at 1, and -1 keeps the first.
  int chosen = s.motions.front().clip;
  for (const auto& m : s.motions)
    if (m.threshold <= v + kEps) chosen = m.clip;
  return chosen;
}

float AnimatorPlayback::EffectiveSpeed() const {
  if (!controller_ || state_ < 0) return 0;
  const AnimState& s = controller_->states[state_];
  // Signs multiply: a state speed of -1, a global speed of 1.5 and a parameter of 2 give -3, while
  // two negative factors play forwards.
  float v = s.speed * speed;
  if (s.speedParameter >= 0) v *= values_[s.speedParameter];
  return v;
}

float AnimatorPlayback::CurrentStateSpeed() const {
  return controller_ && state_ >= 0 ? controller_->states[state_].speed : 0.0f;
}

const std::string& AnimatorPlayback::CurrentStateName() const {
  return controller_ && state_ >= 0 ? controller_->states[state_].name : kEmpty;
}

const AnimClip* AnimatorPlayback::CurrentClip() const {
  return controller_ && clip_ >= 0 ? &controller_->clips[clip_] : nullptr;
}

namespace {
// How far into the clip the playhead is in the direction of play (0..1).
float PlayedFraction(const AnimClip& clip, double played) {
  return static_cast<float>(clip.loop ? played - std::floor(played) : std::min(played, 1.0));
}
// Events of at most this many loops are raised in one update (a huge step skips the rest).
constexpr int kMaxLoopsPerUpdate = 64;
}  // namespace

bool AnimatorPlayback::Backwards() const {
  const float v = EffectiveSpeed();
  // At zero speed the state's own sign decides, so pausing a backwards state through the global
  // speed doesn't mirror its frame.
  return v < 0 || (v == 0 && CurrentStateSpeed() < 0);
}

float AnimatorPlayback::ClipPosition() const {
  const AnimClip* clip = CurrentClip();
  if (!clip) return 0;
  const float f = PlayedFraction(*clip, played_);
  return Backwards() ? 1.0f - f : f;
}

int AnimatorPlayback::CurrentFrame() const {
  const AnimClip* clip = CurrentClip();
  if (!clip || clip->frames.empty()) return -1;
  const int n = static_cast<int>(clip->frames.size());
  // With 4 frames, progress 2.6 in a looping clip gives 0.6 * 4 = 2.4, so frame 2, or frame 1
  // backwards. The clamp keeps a finished one-shot, whose fraction is 1, on its final frame.
  const int k =
      std::clamp(static_cast<int>(std::floor(PlayedFraction(*clip, played_) * static_cast<float>(n) + kEps)), 0, n - 1);
  return Backwards() ? n - 1 - k : k;
}

const std::string& AnimatorPlayback::CurrentSprite() const {
  const AnimClip* clip = CurrentClip();
  const int f = CurrentFrame();
  return clip && f >= 0 ? clip->frames[f] : kEmpty;
}

void AnimatorPlayback::RaiseEvents(const AnimClip& clip, double from, double to, bool inclusiveStart,
                                   const EventSink& events) {
  if (!events || clip.events.empty() || to < from) return;
  const float length = clip.Length();
  if (length <= 0) return;
  const bool backwards = Backwards();
  const std::uint64_t entered = entered_;
  // An event at clip position p is passed at progress k + p (forwards) or k + (1 - p) (backwards).
  const long long lastLoop = clip.loop ? static_cast<long long>(std::floor(to)) : 0;
  // Starts one loop early because an event at the very end of a loop's play lands on the next
  // whole number: backwards, position 0 in loop 0 is passed at 1.0.
  const long long firstLoop =
      std::max({0LL, static_cast<long long>(std::floor(from)) - 1, lastLoop - kMaxLoopsPerUpdate});
  for (long long k = firstLoop; k <= lastLoop; ++k) {
    for (std::size_t i = 0; i < clip.events.size(); ++i) {
      const AnimClipEvent& e = clip.events[backwards ? clip.events.size() - 1 - i : i];
      const double p = e.time / length;
      // An event 0.2 s into a 0.8 s clip has p = 0.25, so in loop 2 it is passed at 2.25 forwards
      // and 2.75 backwards.
      const double at = static_cast<double>(k) + (backwards ? 1.0 - p : p);
      // The start is normally excluded, as the previous update already raised an event lying
      // exactly there.
      const bool after = inclusiveStart ? at >= from - kEps : at > from + kEps;
      if (after && at <= to + kEps) events(e);
      // The handler may have replaced the controller that owns this clip, so check before touching
      // the next event.
      if (!controller_ || state_ < 0 || entered_ != entered) return;
    }
  }
}

bool AnimatorPlayback::Holds(const AnimCondition& c) const {
  const float v = values_[c.parameter];
  switch (c.op) {
    case AnimCondOp::IsTrue: return v != 0;
    case AnimCondOp::IsFalse: return v == 0;
    case AnimCondOp::Greater: return v > c.value;
    case AnimCondOp::Less: return v < c.value;
    case AnimCondOp::GreaterEqual: return v >= c.value - kEps;
    case AnimCondOp::LessEqual: return v <= c.value + kEps;
    case AnimCondOp::Equal: return std::fabs(v - c.value) <= kEps;
    case AnimCondOp::NotEqual: return std::fabs(v - c.value) > kEps;
  }
  return false;
}

void AnimatorPlayback::Update(float dt, const EventSink& events) {
  if (!controller_ || state_ < 0) return;
  // Blend parameters may have changed since the last update. Progress is kept, so a switch halfway
  // through one clip continues halfway through the other.
  clip_ = SelectClip();
  const int state = state_;
  if (const AnimClip* clip = CurrentClip(); clip && dt > 0 && std::isfinite(dt)) {
    const double rate = std::fabs(static_cast<double>(EffectiveSpeed()));
    const double length = clip->Length();
    if (rate > 0 && std::isfinite(rate) && length > 0) {
      const double from = played_;
      // For example, 0.1 s at rate 2 in a 0.5 s clip adds 0.4.
      double to = played_ + static_cast<double>(dt) * rate / length;
      // A one-shot stops at 1, but one entered beyond that, say at 1.5, stays there instead of
      // being pulled back.
      if (!clip->loop) to = std::min(to, std::max(from, 1.0));
      // Progress and the fresh flag are stored before events are raised, so a handler's call to
      // Play isn't overwritten.
      played_ = to;
      const bool inclusive = fresh_;
      fresh_ = false;
      const std::uint64_t entered = entered_;
      // A one-shot clip holding its last frame has nothing more to pass.
      if (clip->loop || from < 1.0 || inclusive) RaiseEvents(*clip, from, to, inclusive, events);
      // A clip event may have switched state (Play): keep that.
      if (state_ != state || entered_ != entered) return;
    }
  }
  // Also runs when dt is 0 or there is no clip. Priority is simply the order of this list.
  for (const AnimTransition& t : controller_->transitions) {
    if (t.from >= 0 && t.from != state_) continue;
    if (t.from < 0 && t.to == state_ && !t.canTransitionToSelf) continue;
    // Progress counts across loops, so an exit time of 2.5 in a looping clip waits for two and a
    // half plays.
    if (t.hasExitTime && played_ + kEps < static_cast<double>(t.exitTime)) continue;
    bool ok = true;
    for (const AnimCondition& c : t.conditions)
      if (!Holds(c)) {
        ok = false;
        break;
      }
    if (!ok) continue;
    // Triggers are cleared only once every condition has held; otherwise a failed transition would
    // use up a trigger that a later one needs.
    for (const AnimCondition& c : t.conditions)
      if (controller_->parameters[c.parameter].type == AnimParamType::Trigger) values_[c.parameter] = 0;
    Enter(t.to, 0);
    break;
  }
}

}  // namespace engine
