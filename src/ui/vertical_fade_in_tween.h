#pragma once
// Shows an object by rising tweenDY from its hidden height while fading in to tweenOpacity, and
// hides it by the way back. The hidden height is taken once, when the component is made, so the
// object must be at its hidden place then.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "src/ui/i_shortcut_tween.h"

namespace fennow {
class DOFadeable;
}

namespace fennow::Tools::Tweens {

class VerticalFadeInTween : public engine::Component, public IShortcutTween {
 public:
  float tweenDY = 0;
  float tweenDuration = 0.25f;
  float tweenOpacity = 1;
  engine::Ease tweenEase = engine::Ease::OutSine;
  float startY = 0;
  engine::Ref<DOFadeable> fadeable;

  void Awake() override;

  TweenPair TweenIn() override;
  TweenPair TweenOut() override;
  float TweenDuration() const override { return tweenDuration; }
  float TweenDY() const { return tweenDY; }
  engine::Ease TweenEase() const { return tweenEase; }
  void SetTweenDY(float newValue) { tweenDY = newValue; }

  virtual engine::TweenHandle TweenInPosition();
  engine::TweenHandle TweenOutPosition();
  engine::TweenHandle FadeIn();
  engine::TweenHandle FadeOut();
};

// The same, but the hidden height is taken again at every TweenIn, for objects that move
// between appearances (speech bubbles).
class BubbleVerticalFadeInTween : public VerticalFadeInTween {
 public:
  engine::TweenHandle TweenInPosition() override;
};

}  // namespace fennow::Tools::Tweens
