/*
 * Builds tweens and runs group operations on them, all through the current TweenManager. A builder
 * checks its arguments, gets a new tween from Make and fills in its TweenData with end values plus
 * either a transform or callbacks. Group functions, apart from ActiveCount, pack their choice into
 * a TweenFilter and hand it to one of four small helpers. The manager is looked up on every call
 * and may be absent: builders then log an error and return an empty handle, while group functions
 * quietly return 0.
 */
#include "engine/tween/tweens.h"

#include <limits>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_data.h"
#include "engine/tween/tween_manager.h"

namespace engine::Tweens {

namespace {

// The caller's name goes into the message so the log shows which call was made without an engine.
// The result can be null and must be tested.
TweenManager* Manager(const char* what) {
  TweenManager* m = TweenManager::TryGet();
  if (!m) Log::Error(std::string("[Tweens] ") + what + " called with no engine running.");
  return m;
}

TweenHandle Make(TweenKind kind, float duration, const char* what, TweenData*& out) {
  // Callers pass an uninitialised pointer and then test it, so it has to be cleared before the
  // early return below.
  out = nullptr;
  TweenManager* m = Manager(what);
  if (!m) return {};
  return m->Create(kind, duration, out);
}

// Shared by all the transform tweens. The null check comes before Make, so a bad call leaves no
// half-filled tween in the manager.
TweenHandle OnTransform(TweenKind kind, Transform* t, Vec3 to, float duration, const char* what) {
  if (!t) {
    Log::Error(std::string("[Tweens] ") + what + " called with no transform.");
    return {};
  }
  TweenData* d;
  TweenHandle h = Make(kind, duration, what, d);
  if (!d) return {};
  d->transform = t;
  // The target is the transform's address, not the object's. Group calls by target must therefore
  // pass the transform, except KillByTarget with a GameObject, which matches both.
  d->target = t;
  // Ties the tween to the owning object by id rather than by pointer. The transform must already
  // belong to a game object, as the result is dereferenced unchecked.
  d->link = t->gameObject()->Id();
  d->given[0] = to.x, d->given[1] = to.y, d->given[2] = to.z;
  return h;
}

}  // namespace

TweenHandle Move(Transform* t, Vec3 to, float duration) {
  return OnTransform(TweenKind::Position, t, to, duration, "Move");
}
TweenHandle LocalMove(Transform* t, Vec3 to, float duration) {
  return OnTransform(TweenKind::LocalPosition, t, to, duration, "LocalMove");
}
TweenHandle MoveX(Transform* t, float to, float duration) {
  return OnTransform(TweenKind::PositionX, t, {to, 0, 0}, duration, "MoveX");
}
// Single-axis tweens put their value in the first slot whatever the axis, and the kind tells the
// axis. MoveY(t, 3, 1) stores given = {3, 0, 0}.
TweenHandle MoveY(Transform* t, float to, float duration) {
  return OnTransform(TweenKind::PositionY, t, {to, 0, 0}, duration, "MoveY");
}
TweenHandle LocalMoveX(Transform* t, float to, float duration) {
  return OnTransform(TweenKind::LocalPositionX, t, {to, 0, 0}, duration, "LocalMoveX");
}
TweenHandle LocalMoveY(Transform* t, float to, float duration) {
  return OnTransform(TweenKind::LocalPositionY, t, {to, 0, 0}, duration, "LocalMoveY");
}

// NaN marks the z to keep because any ordinary number, 0 included, could be a real scale.
TweenHandle Scale(Transform* t, float to, float duration) {
  // Uniform in the plane; z keeps what it has at the start.
  return Scale(t, Vec3{to, to, std::numeric_limits<float>::quiet_NaN()}, duration);
}
TweenHandle Scale(Transform* t, Vec3 to, float duration) {
  return OnTransform(TweenKind::Scale, t, to, duration, "Scale");
}
TweenHandle ScaleX(Transform* t, float to, float duration) {
  return OnTransform(TweenKind::ScaleX, t, {to, 0, 0}, duration, "ScaleX");
}

TweenHandle Rotate(Transform* t, float toDegrees, float duration) {
  return OnTransform(TweenKind::Rotation, t, {toDegrees, 0, 0}, duration, "Rotate");
}
TweenHandle LocalRotate(Transform* t, float toDegrees, float duration) {
  return OnTransform(TweenKind::LocalRotation, t, {toDegrees, 0, 0}, duration, "LocalRotate");
}

// There is no end value to give, so zeros are passed and the shake settings are written afterwards
// through the handle's data. If OnTransform failed it has already logged, so the manager is
// fetched here without a second message.
TweenHandle ShakePosition(Transform* t, float duration, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  TweenHandle h = OnTransform(TweenKind::Shake, t, {}, duration, "ShakePosition");
  if (TweenManager* m = TweenManager::TryGet())
    if (TweenData* d = m->Data(h)) {
      d->shakeStrength = {strength.x, strength.y, 0};
      // Keeps at least one shake per second: 0 or -3 becomes 1.
      d->vibrato = vibrato < 1 ? 1 : vibrato;
      d->randomness = randomness;
      d->fadeOut = fadeOut;
      d->ease = Ease::Linear;
    }
  return h;
}
TweenHandle ShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return ShakePosition(t, duration, Vec2{strength, strength}, vibrato, randomness, fadeOut);
}

TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
  // Both functions are needed, and calling an empty std::function throws, so the check is made
  // before a tween exists.
  if (!get || !set) {
    Log::Error("[Tweens] Float needs both a getter and a setter.");
    return {};
  }
  TweenData* d;
  TweenHandle h = Make(TweenKind::Float, duration, "Float", d);
  if (!d) return {};
  d->getFloat = std::move(get);
  d->setFloat = std::move(set);
  d->given[0] = to;
  return h;
}

TweenHandle Float(float* value, float to, float duration) {
  if (!value) {
    Log::Error("[Tweens] Float called with no value.");
    return {};
  }
  // The lambdas keep the raw pointer, so the float must outlive the tween or the tween must be
  // killed first. Its address becomes the target, so KillByTarget(&volume) finds a tween made with
  // &volume.
  return Float([value] { return *value; }, [value](float v) { *value = v; }, to, duration).SetTarget(value);
}

// Within this namespace Color names the function, hence engine::Color for the type.
TweenHandle Color(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color to,
                  float duration) {
  // The template overload in the header passes two null functions for a null target, so that case
  // is reported here too.
  if (!get || !set) {
    Log::Error("[Tweens] Color called with nothing to colour.");
    return {};
  }
  TweenData* d;
  TweenHandle h = Make(TweenKind::Color, duration, "Color", d);
  if (!d) return {};
  d->getColor = std::move(get);
  d->setColor = std::move(set);
  d->given[0] = to.r, d->given[1] = to.g, d->given[2] = to.b, d->given[3] = to.a;
  return h;
}

TweenHandle Fade(std::function<engine::Color()> get, std::function<void(engine::Color)> set, float alpha,
                 float duration) {
  if (!get || !set) {
    Log::Error("[Tweens] Fade called with nothing to fade.");
    return {};
  }
  TweenData* d;
  TweenHandle h = Make(TweenKind::Alpha, duration, "Fade", d);
  if (!d) return {};
  d->getColor = std::move(get);
  d->setColor = std::move(set);
  // Only the alpha is stored, though the callbacks carry a whole colour; the Alpha kind marks the
  // difference from Color.
  d->given[0] = alpha;
  return h;
}

TweenHandle Delay(float seconds, std::function<void()> onComplete) {
  TweenData* d;
  TweenHandle h = Make(TweenKind::Interval, seconds, "Delay", d);
  // With no manager the callback is dropped and never runs. An empty one is accepted, as it is the
  // default.
  if (d) d->onComplete = std::move(onComplete);
  return h;
}

TweenHandle Callback(std::function<void()> onComplete) { return Delay(0, std::move(onComplete)); }

// Groups.
namespace {
TweenFilter ById(int id) {
  TweenFilter f;
  f.by = TweenFilter::By::IntId;
  f.intId = id;
  return f;
}
TweenFilter ById(std::string_view id) {
  TweenFilter f;
  f.by = TweenFilter::By::StringId;
  // The filter borrows the caller's characters, so it must not be kept beyond the group call it
  // was built for.
  f.text = id;
  return f;
}
TweenFilter ByTag(std::string_view tag) {
  TweenFilter f;
  f.by = TweenFilter::By::Tag;
  f.text = tag;
  return f;
}
TweenFilter ByTarget(const void* target, const void* also = nullptr) {
  TweenFilter f;
  f.by = TweenFilter::By::Target;
  f.target = target;
  f.alsoTarget = also;
  return f;
}
int KillWith(const TweenFilter& f, bool complete) {
  TweenManager* m = TweenManager::TryGet();
  return m ? m->Kill(f, complete) : 0;
}
int PauseWith(const TweenFilter& f) {
  TweenManager* m = TweenManager::TryGet();
  return m ? m->Pause(f) : 0;
}
int PlayWith(const TweenFilter& f) {
  TweenManager* m = TweenManager::TryGet();
  return m ? m->Play(f) : 0;
}
int CountWith(const TweenFilter& f, bool playingOnly) {
  TweenManager* m = TweenManager::TryGet();
  return m ? m->Count(f, playingOnly) : 0;
}
}  // namespace

// A default filter has By::All, so it selects without an id, tag or target.
int KillAll(bool complete) { return KillWith(TweenFilter{}, complete); }
int KillById(int id, bool complete) { return KillWith(ById(id), complete); }
int KillById(std::string_view id, bool complete) { return KillWith(ById(id), complete); }
int KillByTag(std::string_view tag, bool complete) { return KillWith(ByTag(tag), complete); }
int KillByTarget(const void* target, bool complete) { return KillWith(ByTarget(target), complete); }
int KillByTarget(GameObject* object, bool complete) {
  // Must come before object->transform(), which would dereference the null pointer.
  if (!object) return 0;
  return KillWith(ByTarget(object, object->transform()), complete);
}
// Completing is a kill with the complete flag set, so these tweens are ended, not just moved to
// their end value.
int CompleteById(int id) { return KillWith(ById(id), true); }
int CompleteById(std::string_view id) { return KillWith(ById(id), true); }
int CompleteByTag(std::string_view tag) { return KillWith(ByTag(tag), true); }
int CompleteByTarget(const void* target) { return KillWith(ByTarget(target), true); }
int PauseAll() { return PauseWith(TweenFilter{}); }
int PauseById(int id) { return PauseWith(ById(id)); }
int PauseById(std::string_view id) { return PauseWith(ById(id)); }
int PauseByTag(std::string_view tag) { return PauseWith(ByTag(tag)); }
int PauseByTarget(const void* target) { return PauseWith(ByTarget(target)); }
int PlayAll() { return PlayWith(TweenFilter{}); }
int PlayById(int id) { return PlayWith(ById(id)); }
int PlayById(std::string_view id) { return PlayWith(ById(id)); }
int PlayByTag(std::string_view tag) { return PlayWith(ByTag(tag)); }
int PlayByTarget(const void* target) { return PlayWith(ByTarget(target)); }
int CountByTarget(const void* target, bool playingOnly) { return CountWith(ByTarget(target), playingOnly); }
int CountByTag(std::string_view tag, bool playingOnly) { return CountWith(ByTag(tag), playingOnly); }
int ActiveCount() {
  TweenManager* m = TweenManager::TryGet();
  return m ? static_cast<int>(m->ActiveCount()) : 0;
}

}  // namespace engine::Tweens
