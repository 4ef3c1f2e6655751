/*
 * Implements the handle's calls by looking up the tween's data in the current TweenManager on
 * every call. If the lookup fails, a setter just returns the handle and a query gives its inactive
 * value. Plain settings are written straight into the data, while killing, rewinding and changing
 * the start value go through the manager, because they also touch the target, the children or the
 * slot. Several settings are read only when the tween starts, so their setters ignore a tween that
 * is already running.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/tween/tween_data.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
// Null without a manager, for an empty handle and for a tween that has ended. A non-null result
// also means a manager exists, so callers may then use TweenManager::Get().
TweenData* Find(const TweenHandle& h) {
  TweenManager* m = TweenManager::TryGet();
  return m ? m->Data(h) : nullptr;
}
}  // namespace

bool TweenHandle::IsActive() const { return Find(*this) != nullptr; }

bool TweenHandle::IsPlaying() const {
  TweenData* t = Find(*this);
  return t && !t->paused;
}

bool TweenHandle::HasStarted() const {
  TweenData* t = Find(*this);
  return t && t->started;
}

void TweenHandle::Kill(bool complete) const {
  if (TweenData* t = Find(*this)) TweenManager::Get().Kill(*t, complete);
}

void TweenHandle::Pause() const {
  if (TweenData* t = Find(*this)) t->paused = true;
}

void TweenHandle::Play() const {
  if (TweenData* t = Find(*this)) t->paused = false;
}

void TweenHandle::Rewind() const {
  if (TweenData* t = Find(*this)) TweenManager::Get().Rewind(*t);
}

void TweenHandle::Restart() const {
  if (TweenData* t = Find(*this)) {
    TweenManager::Get().Rewind(*t);
    t->paused = false;
  }
}

TweenHandle TweenHandle::SetStartValue(float value) const {
  // The last two arguments are the number of values and whether they are a colour; for a fade the
  // manager picks the alpha out of a colour's four.
  if (TweenData* t = Find(*this)) TweenManager::Get().SetStart(*t, &value, 1, false);
  return *this;
}

TweenHandle TweenHandle::SetStartValue(Vec3 value) const {
  const float v[3] = {value.x, value.y, value.z};
  if (TweenData* t = Find(*this)) TweenManager::Get().SetStart(*t, v, 3, false);
  return *this;
}

TweenHandle TweenHandle::SetStartValue(Color value) const {
  const float v[4] = {value.r, value.g, value.b, value.a};
  if (TweenData* t = Find(*this)) TweenManager::Get().SetStart(*t, v, 4, true);
  return *this;
}

float TweenHandle::Elapsed() const {
  TweenData* t = Find(*this);
  if (!t || !t->started) return 0;
  // With a duration of 1.5, two finished loops and 0.5 into the third, this gives 3.5.
  return static_cast<float>(t->completedLoops) * t->duration + t->position;
}

float TweenHandle::Duration() const {
  TweenData* t = Find(*this);
  // Until the start, the field of a speed-based tween holds its speed, not seconds.
  if (!t || (t->speedBased && !t->started)) return 0;
  return t->duration;
}

int TweenHandle::CompletedLoops() const {
  TweenData* t = Find(*this);
  return t ? t->completedLoops : 0;
}

// Sequences keep their linear ease; each child eases its own motion.
TweenHandle TweenHandle::SetEase(Ease ease) const {
  if (TweenData* t = Find(*this))
    if (t->kind != TweenKind::Sequence) t->ease = ease;
  return *this;
}

TweenHandle TweenHandle::SetEase(std::string_view easeName) const { return SetEase(EaseFromName(easeName)); }

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
  if (TweenData* t = Find(*this)) {
    // Any negative count means endless, and 0 is taken as 1, so loops is never 0.
    t->loops = loops < 0 ? kInfiniteLoops : (loops == 0 ? 1 : loops);
    if (t->kind == TweenKind::Sequence && type != LoopType::Restart) {
      Log::Warning("[Sequence] Sequences loop by restarting only.");
      type = LoopType::Restart;
    }
    t->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
  if (TweenData* t = Find(*this)) t->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

// Ignored after the start, when duration has already been turned into seconds, and inside a
// sequence, whose length was worked out with duration as seconds.
TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
  if (TweenData* t = Find(*this))
    if (!t->started && t->parent == 0) t->speedBased = speedBased;
  return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
  if (TweenData* t = Find(*this))
    if (!t->started) t->relative = relative;
  return *this;
}

// Read once, when the tween starts and its two ends are swapped. No call here turns it off again.
TweenHandle TweenHandle::From() const {
  if (TweenData* t = Find(*this))
    if (!t->started) t->from = true;
  return *this;
}

TweenHandle TweenHandle::SetUnscaledTime(bool unscaled) const {
  if (TweenData* t = Find(*this)) t->unscaled = unscaled;
  return *this;
}

TweenHandle TweenHandle::SetId(int id) const {
  if (TweenData* t = Find(*this)) {
    t->intId = id;
    // The flag lets 0 be a real id. The number and the string id are stored apart, so a tween can
    // have both.
    t->hasIntId = true;
  }
  return *this;
}

TweenHandle TweenHandle::SetId(std::string id) const {
  if (TweenData* t = Find(*this)) t->stringId = std::move(id);
  return *this;
}

TweenHandle TweenHandle::SetTag(std::string tag) const {
  if (TweenData* t = Find(*this)) t->tag = std::move(tag);
  return *this;
}

// Used as a key: the manager's filter compares the address.
TweenHandle TweenHandle::SetTarget(const void* target) const {
  if (TweenData* t = Find(*this)) t->target = target;
  return *this;
}

TweenHandle TweenHandle::SetLink(const GameObject* object) const {
  // Both SetLink forms write the same field, so the last call wins, and null removes the link.
  if (TweenData* t = Find(*this)) t->link = object ? object->Id() : ObjectId{};
  return *this;
}

TweenHandle TweenHandle::SetLink(const Component* component) const {
  if (TweenData* t = Find(*this)) t->link = component ? component->Id() : ObjectId{};
  return *this;
}

// Each event holds one function; setting it again replaces the earlier one. OnStart has to be set
// before the tween starts, since that event fires once, and rewinding doesn't bring it back.
TweenHandle TweenHandle::OnStart(std::function<void()> fn) const {
  if (TweenData* t = Find(*this)) t->onStart = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> fn) const {
  if (TweenData* t = Find(*this)) t->onUpdate = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> fn) const {
  if (TweenData* t = Find(*this)) t->onStepComplete = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> fn) const {
  if (TweenData* t = Find(*this)) t->onComplete = std::move(fn);
  return *this;
}

TweenHandle TweenHandle::OnKill(std::function<void()> fn) const {
  if (TweenData* t = Find(*this)) t->onKill = std::move(fn);
  return *this;
}

// The lambda keeps its own copy of the handle, so the wait outlives this one. An endless tween
// holds the waiter until it is killed, and a sequence's child until it is removed, which may be as
// late as the end of the sequence.
WaitUntil TweenHandle::WaitForCompletion() const {
  TweenHandle self = *this;
  return WaitUntil([self] { return !self.IsActive(); });
}

}  // namespace engine
