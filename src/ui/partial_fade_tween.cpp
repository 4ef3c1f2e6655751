/*
 * Builds fades on the DOFadeable that Awake looks up, so Awake has to run before FadeIn or
 * FadeOut. Without that component both return an empty handle.
 */
#include "src/ui/partial_fade_tween.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "src/ui/do_fadeable.h"

namespace fennow::Tools::Tweens {

void PartialFadeTween::Awake() {
  fadeable = gameObject()->GetComponent<DOFadeable>();
  if (!fadeable) engine::Log::Error("Could not find a DOFadeable on this game object.");
}

engine::TweenHandle PartialFadeTween::FadeIn() {
  DOFadeable* f = fadeable.Get();
  return f ? f->DOFade(tweenOpacity, tweenDuration).SetEase(tweenEase) : engine::TweenHandle{};
}

engine::TweenHandle PartialFadeTween::FadeOut() {
  DOFadeable* f = fadeable.Get();
  return f ? f->DOFade(0, tweenDuration).SetEase(tweenEase) : engine::TweenHandle{};
}

// The target is the scale the object has at the moment of the call, and the duration is zero.
engine::TweenHandle PartialFadeTween::NullTween() {
  return engine::Tweens::Scale(transform(), transform()->localScale(), 0);
}

}  // namespace fennow::Tools::Tweens
