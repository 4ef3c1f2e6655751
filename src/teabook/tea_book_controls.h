#pragma once
// TeaBookControls: the prompts around the open book (close hint, arrows) and, on phones, the
// three on-screen buttons that take their place.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace fennow::TeaBook {

class TeaBookControls : public engine::Component {
 public:
  engine::Ref<engine::TextLabel> closeText;
  engine::Ref<engine::SpriteRenderer> mobileClose, closeTextBackground, bookButton, leftArrow, rightArrow;
  std::vector<engine::Ref<engine::SpriteRenderer>> spritesToFade;
  std::string leftAnalog, rightAnalog;
  float fadeDuration = 0.3f;
  engine::Ease fadeEase = engine::Ease::OutSine;
  engine::Ref<engine::GameObject> leftButton, rightButton, CloseButton;

  void FadeControls(float target);
  void SetLeftArrow(bool shown);
  void SetRightArrow(bool shown);
  void SetCloseArrow(bool shown);

  void Awake() override;
};

}  // namespace fennow::TeaBook
