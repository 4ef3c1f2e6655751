#pragma once
// A sprite that cycles a fixed list of pictures every `delay` seconds (a tap ripple, a key).

#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace fennow::UI {

class SpriteButtonPrompt : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  float delay = 0.3f;

  void Start() override;
  void SetVisible(bool visible);
  int CurrentSprite() const { return currentSprite; }

 private:
  engine::Routine animate();
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  int currentSprite = 0;
};

}  // namespace fennow::UI
