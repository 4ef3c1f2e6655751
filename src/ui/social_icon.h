#pragma once
// SocialIcon: a link icon. Hover grows and brightens it; a press opens its page in the system
// browser (http and https addresses only).

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/tween/ease.h"

namespace engine {
class SpriteRenderer;
class GameObject;
}  // namespace engine

namespace fennow::UI {

class SocialIcon : public engine::Component {
 public:
  engine::Ease tweenEase = engine::Ease::OutSine;
  float tweenDuration = 0.2f;
  engine::Vec3 targetScale{1.15f, 1.15f, 1};
  std::string targetURL;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::Vec3 originalScale{1, 1, 1};
  float originalAlpha = 1;
  engine::GameObject* audioSourceHandler = nullptr;
  bool isMouseOver = false;

  bool IsMouseOver() const { return isMouseOver; }

  void Start() override;
  void Update() override;
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerExit(const engine::PointerEventData&) override;
};

}  // namespace fennow::UI
