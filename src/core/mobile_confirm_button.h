#pragma once
// The on-screen Confirm button: shown with the focused interaction's icon, hidden on every scene
// change. While held it swaps to its pressed scale and opacity.

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace fennow::Tools::Tweens {
class VerticalFadeInTween;
}

namespace fennow::GameManagement::InputManagement {

class MobileConfirmButton : public engine::Component {
 public:
  engine::Vec3 pressedScale{0.9f, 0.9f, 1};
  float pressedAlpha = 0.7f;
  engine::Ref<engine::Image> image;
  engine::Ref<Tools::Tweens::VerticalFadeInTween> tween;
  engine::Vec3 previousScale{1, 1, 1};
  float previousAlpha = 1;

  bool IsDown() const { return isDown; }

  void Awake() override;
  void OnDestroy() override;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

  void Show(std::shared_ptr<engine::Sprite> sprite);
  void Hide();

 private:
  bool Visible() const;
  bool isDown = false;
  std::shared_ptr<engine::Sprite> ownSprite;
  engine::ListenerId sceneListener = 0;
};

}  // namespace fennow::GameManagement::InputManagement
