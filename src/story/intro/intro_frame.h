#pragma once
// One of the two full-screen picture frames of the opening story.

#include "engine/object/component.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Story {

class IntroFrame : public engine::Component {
 public:
  void Awake() override;

  engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer; }
  engine::Animator* Animator() const { return animator; }

 private:
  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::Animator* animator = nullptr;
};

}  // namespace fennow::Story
