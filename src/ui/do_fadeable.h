#pragma once
// Fades whatever it sits on: the world sprite renderer on its object or, when there is none, the
// UI image.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
class Image;
}  // namespace engine

namespace fennow {

class DOFadeable : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::Image> image;

  void Awake() override;
  // A fade of the colour's alpha; an empty handle (and an error) when there is nothing to fade.
  engine::TweenHandle DOFade(float endValue, float duration);
  // The alpha of what it fades (0 when there is nothing).
  float Alpha();

 private:
  void Resolve();
  bool resolved = false;
};

}  // namespace fennow
