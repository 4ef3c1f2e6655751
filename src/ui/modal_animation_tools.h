#pragma once
// ModalAnimationTools: the fade-and-scale helper every menu window and row uses for its visuals.

#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
class Image;
class GameObject;
}  // namespace engine

namespace fennow::UI {

class ModalAnimationTools : public engine::Component {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
  std::vector<engine::Ref<engine::TextLabel>> texts;
  std::vector<engine::Ref<engine::GameObject>> scalable;
  std::vector<engine::Ref<engine::Image>> uiImages;
  float tweenDuration = 0.25f;
  engine::Ease tweenEase = engine::Ease::OutSine;
  float defaultOpacity = 0.6f;
  engine::Vec3 defaultScale{1.1f, 1.1f, 1};
  std::vector<engine::Vec3> originalScale;

  static constexpr float kDefaultOpacity = -1.0f;

  // Alpha of every sprite, label and image to target (-1: defaultOpacity).
  void FadeToValue(float target);
  // Local scale of every scalable object to target (zero vector: defaultScale).
  void ScaleAll(engine::Vec3 target);
  void ResetScale();
  void HideAll();
  float GetTweenDuration() const { return tweenDuration; }

  void Awake() override;

 private:
  void KillFades();
  void KillScales();
  std::vector<engine::TweenHandle> fades_, scales;
};

}  // namespace fennow::UI
