#pragma once
// Making tweens, and controlling them in groups.
//
//   Tweens::MoveY(transform, startY + rise, 0.4f).SetEase(Ease::OutCubic);
//   Tweens::Fade(renderer, 0, 0.25f);                      // anything with color()/SetColor()
//   Tweens::Float([&] { return volume; }, [&](float v) { volume = v; }, 0, 1.5f);
//   Tweens::KillByTag("Timer");
//
// Durations are in seconds (or a speed, with SetSpeedBased). Every tween starts from the value its
// target has at its first update after the delay. A missing target logs an error and gives an
// empty handle, on which every call does nothing.

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace engine {

class GameObject;
class Transform;

// Anything whose colour a tween can drive: a sprite renderer, a UI image, a text label... It
// either has a public `Color color` field or the pair color() / SetColor(Color).
template <typename T>
concept HasColorAccessors = requires(T* t, Color c) {
  { t->color() } -> std::convertible_to<Color>;
  t->SetColor(c);
};
template <typename T>
concept HasColorField = requires(T* t) {
  { t->color } -> std::convertible_to<Color>;
  t->color = Color{};
};
template <typename T>
concept HasColor = HasColorAccessors<T> || HasColorField<T>;

namespace tween_detail {
template <HasColor T>
Color ColorOf(T* t) {
  if constexpr (HasColorAccessors<T>) return Color(t->color());
  else return Color(t->color);
}
template <HasColor T>
void SetColorOf(T* t, Color c) {
  if constexpr (HasColorAccessors<T>) t->SetColor(c);
  else t->color = c;
}
}  // namespace tween_detail

namespace Tweens {

// Position.
TweenHandle Move(Transform* t, Vec3 to, float duration);
TweenHandle LocalMove(Transform* t, Vec3 to, float duration);
TweenHandle MoveX(Transform* t, float to, float duration);
TweenHandle MoveY(Transform* t, float to, float duration);
TweenHandle LocalMoveX(Transform* t, float to, float duration);
TweenHandle LocalMoveY(Transform* t, float to, float duration);

// Local scale: uniform (x and y; z is kept), all three axes, or x only.
TweenHandle Scale(Transform* t, float to, float duration);
TweenHandle Scale(Transform* t, Vec3 to, float duration);
TweenHandle ScaleX(Transform* t, float to, float duration);

// Z rotation in degrees, the shortest way round (relative tweens turn by the full amount).
TweenHandle Rotate(Transform* t, float toDegrees, float duration);
TweenHandle LocalRotate(Transform* t, float toDegrees, float duration);

// Shakes the world position about where it is when the shake starts and returns there at the end.
// strength: the largest offset per axis; vibrato: shakes per second; randomness: how far (in
// degrees, 0..180) each shake strays from the opposite of the last; fadeOut: shrink to nothing.
TweenHandle ShakePosition(Transform* t, float duration, Vec2 strength, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);
TweenHandle ShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);

// Any float: material values, light intensity, volume, velocity. Link it to the object that
// owns the value (SetLink) so it stops quietly when that object is destroyed.
TweenHandle Float(std::function<float()> get, std::function<void(float)> set, float to, float duration);
TweenHandle Float(float* value, float to, float duration);

// Colours: all four channels, or the alpha alone.
TweenHandle Color(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color to,
                  float duration);
TweenHandle Fade(std::function<engine::Color()> get, std::function<void(engine::Color)> set, float alpha,
                 float duration);

template <HasColor T>
TweenHandle Color(T* target, engine::Color to, float duration);
template <HasColor T>
TweenHandle Fade(T* target, float alpha, float duration);

// A tween with no value: a delay to hang callbacks on, and one that completes on its first update.
TweenHandle Delay(float seconds, std::function<void()> onComplete = {});
TweenHandle Callback(std::function<void()> onComplete);

// Groups. Each returns how many tweens it touched. Ids, tags and targets of tweens inside a
// sequence are not looked at: control the sequence instead.
int KillAll(bool complete = false);
int KillById(int id, bool complete = false);
int KillById(std::string_view id, bool complete = false);
int KillByTag(std::string_view tag, bool complete = false);
int KillByTarget(const void* target, bool complete = false);
int KillByTarget(GameObject* object, bool complete = false);  // its transform's tweens too
int CompleteById(int id);
int CompleteById(std::string_view id);
int CompleteByTag(std::string_view tag);
int CompleteByTarget(const void* target);
int PauseAll();
int PauseById(int id);
int PauseById(std::string_view id);
int PauseByTag(std::string_view tag);
int PauseByTarget(const void* target);
int PlayAll();
int PlayById(int id);
int PlayById(std::string_view id);
int PlayByTag(std::string_view tag);
int PlayByTarget(const void* target);
// Active (and, with playingOnly, not paused) tweens on the target.
int CountByTarget(const void* target, bool playingOnly = false);
int CountByTag(std::string_view tag, bool playingOnly = false);
int ActiveCount();

// ---------------------------------------------------------------------------------------------

template <HasColor T>
TweenHandle Color(T* target, engine::Color to, float duration) {
  if (!target) return Color(nullptr, nullptr, to, duration);
  TweenHandle h = Color([target] { return tween_detail::ColorOf(target); },
                        [target](engine::Color c) { tween_detail::SetColorOf(target, c); }, to, duration)
                      .SetTarget(target);
  if constexpr (std::is_base_of_v<Component, T>) h.SetLink(static_cast<const Component*>(target));
  return h;
}

template <HasColor T>
TweenHandle Fade(T* target, float alpha, float duration) {
  if (!target) return Fade(nullptr, nullptr, alpha, duration);
  TweenHandle h = Fade([target] { return tween_detail::ColorOf(target); },
                       [target](engine::Color c) { tween_detail::SetColorOf(target, c); }, alpha, duration)
                      .SetTarget(target);
  if constexpr (std::is_base_of_v<Component, T>) h.SetLink(static_cast<const Component*>(target));
  return h;
}

}  // namespace Tweens
}  // namespace engine
