#pragma once
// TweenHandle: a weak, generation-checked handle to a running tween. Every call on a handle whose
// tween has ended (completed or killed), or on an empty handle, does nothing and reads as
// inactive, so code may keep handles around freely.
//
// The setters return the handle, so a tween is configured where it is made:
//
//   Tweens::MoveX(transform, 100, 0.5f)
//       .SetEase(Ease::OutSine)
//       .SetLoops(2, LoopType::Yoyo)
//       .OnComplete([this] { arrived = true; });
//
// Configure before the tween's first update: the start value, a speed-based duration, From and
// relative targets are worked out when it starts (after its delay), not when it is made.
//
// Callbacks run in this order within one update: OnStart (first update after the delay),
// OnUpdate (after the value is applied), OnStepComplete (each finished loop), OnComplete, and
// OnKill last whenever the tween goes away, whether it finished or was killed. Killing never runs
// OnComplete. A tween whose linked object has been destroyed is dropped on its next update
// without running any callback.
//
// Inside a routine, `co_await handle;` waits until the tween has completed or been killed.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class GameObject;

enum class LoopType : unsigned char {
  Restart,      // every loop runs from the start value to the end value
  Yoyo,         // odd loops run backwards
  Incremental,  // every loop continues from where the last one ended
};

inline constexpr int kInfiniteLoops = -1;

class TweenHandle {
 public:
  TweenHandle() = default;

  // Running, delayed or paused: not yet completed or killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  bool HasStarted() const;

  // Ends the tween now. Without `complete` it runs OnKill only; with it the tween jumps to its
  // end value and runs its completion callbacks first.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  void Pause() const;
  void Play() const;
  // Back to where it started (loops and delay too), keeping its start and end values; it stays
  // paused or playing as it was. Restart rewinds and plays.
  void Rewind() const;
  void Restart() const;

  // Seconds played since the start (after the delay), across loops, and the length of one loop.
  // A speed-based tween knows its duration only once it has started (0 before).
  float Elapsed() const;
  float Duration() const;
  int CompletedLoops() const;

  // Configuration.
  TweenHandle SetEase(Ease ease) const;
  TweenHandle SetEase(std::string_view easeName) const;  // unknown names warn, default curve
  // loops: the number of plays in all (1 = once); kInfiniteLoops for no end.
  TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
  TweenHandle SetDelay(float seconds) const;
  // The duration given at creation becomes a speed (units, degrees or alpha per second).
  TweenHandle SetSpeedBased(bool speedBased = true) const;
  // The end value is an offset from the start value.
  TweenHandle SetRelative(bool relative = true) const;
  // Runs from the given value to the value the target has when the tween starts.
  TweenHandle From() const;
  // Fixes the start value instead of reading it from the target when the tween starts (a
  // running tween continues from here towards the same end). The float form is for tweens of
  // one value, the colour form for colours (its alpha for fades).
  TweenHandle SetStartValue(float value) const;
  TweenHandle SetStartValue(Vec3 value) const;
  TweenHandle SetStartValue(Color value) const;
  // Plays on unscaled (real) time, ignoring the time scale.
  TweenHandle SetUnscaledTime(bool unscaled = true) const;
  TweenHandle SetId(int id) const;
  TweenHandle SetId(std::string id) const;
  TweenHandle SetTag(std::string tag) const;
  // The key that KillByTarget and friends match. Transform tweens target their transform.
  TweenHandle SetTarget(const void* target) const;
  // Drop the tween quietly once this object or component is destroyed.
  TweenHandle SetLink(const GameObject* object) const;
  TweenHandle SetLink(const Component* component) const;

  TweenHandle OnStart(std::function<void()> fn) const;
  TweenHandle OnUpdate(std::function<void()> fn) const;
  TweenHandle OnStepComplete(std::function<void()> fn) const;
  TweenHandle OnComplete(std::function<void()> fn) const;
  TweenHandle OnKill(std::function<void()> fn) const;

  // A wait for routines: resumes once the tween has completed or been killed.
  WaitUntil WaitForCompletion() const;

  bool operator==(const TweenHandle&) const = default;
  std::uint32_t index() const { return index_; }

 private:
  friend class TweenManager;
  TweenHandle(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}
  std::uint32_t index_ = 0;  // 0 = none
  std::uint32_t generation_ = 0;
};

inline WaitUntil operator co_await(TweenHandle h) { return h.WaitForCompletion(); }

}  // namespace engine
