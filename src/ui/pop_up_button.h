#pragma once
// One button of a pop-up prompt: grows and brightens while highlighted, and raises OnClick
// when the prompt confirms it or a pointer presses it.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine
namespace fennow::Audio {
class AudioSourceHandler;
}

namespace fennow::UI {

class PopUpPrompt;

class PopUpButton : public engine::Component {
 public:
  // Scene fields.
  engine::SceneEvent OnClick;
  float tweenDuration = 0.15f;
  engine::Ease tweenEase = engine::Ease::OutSine;
  engine::Vec3 targetScale{1.1f, 1.1f, 1};

  void Awake() override;
  void Start() override;
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerExit(const engine::PointerEventData&) override;
  void OnPointerDown(const engine::PointerEventData&) override;

  void SetSelected();
  void Unselect();
  // White and fully transparent at once.
  void Hide();
  void FadeTo(float value, float duration, engine::Ease ease);
  bool IsSelected() const { return isSelected; }

  engine::SpriteRenderer* Image() const { return image.Get(); }
  engine::TextLabel* Text() const { return text.Get(); }

 private:
  void tweenTo(float alpha, engine::Vec3 scale);
  engine::Ref<Audio::AudioSourceHandler> audioSourceHandler;
  engine::Ref<engine::SpriteRenderer> image;
  engine::Ref<engine::TextLabel> text;
  engine::Ref<PopUpPrompt> parentPrompt;
  bool isSelected = false;
  float originalAlpha = 1;
  engine::Vec3 originalScale{1, 1, 1};
};

}  // namespace fennow::UI
