#pragma once
// Shows and hides an object by fading alone (to tweenOpacity and back to 0), eased.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "src/ui/i_shortcut_tween.h"

namespace fennow {
class DOFadeable;
}

namespace fennow::Tools::Tweens {

class PartialFadeTween : public engine::Component, public IShortcutTween {
 public:
  float tweenDuration = 0.25f;
  engine::Ease tweenEase = engine::Ease::OutSine;
  float tweenOpacity = 1;
  engine::Ref<DOFadeable> fadeable;

  void Awake() override;

  // The movement member is a tween that changes nothing and ends at once.
  TweenPair TweenIn() override { return {NullTween(), FadeIn()}; }
  TweenPair TweenOut() override { return {NullTween(), FadeOut()}; }
  float TweenDuration() const override { return tweenDuration; }

  engine::TweenHandle FadeIn();
  engine::TweenHandle FadeOut();
  engine::TweenHandle NullTween();
};

}  // namespace fennow::Tools::Tweens
