/*
 * Pairs a vertical move with a fade, so TweenIn() and TweenOut() each hand back two handles. Both
 * moves aim at heights worked out from startY, which Awake() records along with the DOFadeable.
 */
#include "src/ui/vertical_fade_in_tween.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "src/ui/do_fadeable.h"

namespace fennow::Tools::Tweens {

// Returns the first live component that implements the interface, in component order, or null.
IShortcutTween* FindShortcutTween(const engine::GameObject* go) {
  if (!go) return nullptr;
  for (const auto& c : go->components())
    if (!c->IsDestroyed())
      if (auto* t = dynamic_cast<IShortcutTween*>(c.get())) return t;
  return nullptr;
}

void VerticalFadeInTween::Awake() {
  startY = transform()->position().y;
  fadeable = gameObject()->GetComponent<DOFadeable>();
  if (!fadeable) engine::Log::Error("Could not find a DOFadeable on this game object.");
}

TweenPair VerticalFadeInTween::TweenIn() { return {TweenInPosition(), FadeIn()}; }
TweenPair VerticalFadeInTween::TweenOut() { return {TweenOutPosition(), FadeOut()}; }

engine::TweenHandle VerticalFadeInTween::TweenInPosition() {
  // The target is absolute: with startY 10 and tweenDY 2 it is 12, however often this is called.
  return engine::Tweens::MoveY(transform(), startY + tweenDY, tweenDuration).SetEase(tweenEase);
}

engine::TweenHandle VerticalFadeInTween::TweenOutPosition() {
  return engine::Tweens::MoveY(transform(), startY, tweenDuration).SetEase(tweenEase);
}

engine::TweenHandle VerticalFadeInTween::FadeIn() {
  DOFadeable* f = fadeable.Get();
  // Without a DOFadeable the handle is empty, but the move still runs.
  return f ? f->DOFade(tweenOpacity, tweenDuration) : engine::TweenHandle{};
}

engine::TweenHandle VerticalFadeInTween::FadeOut() {
  DOFadeable* f = fadeable.Get();
  return f ? f->DOFade(0, tweenDuration) : engine::TweenHandle{};
}

engine::TweenHandle BubbleVerticalFadeInTween::TweenInPosition() {
  // TweenOutPosition() later returns to this height, so the object must be at its hidden place at
  // the call.
  startY = transform()->position().y;
  return VerticalFadeInTween::TweenInPosition();
}

}  // namespace fennow::Tools::Tweens
