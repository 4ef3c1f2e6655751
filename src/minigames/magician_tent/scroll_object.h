#pragma once
// One entry on the magician tent's scroll: faded until its object is found, then lit and
// flashing three times.

#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
}

namespace fennow::Minigames::MagicianTent {

class ScrollObject : public engine::Component {
 public:
  // Scene fields.
  engine::Material fadedMaterial;
  engine::Material defaultMaterial;
  float fadeTime = 0.5f;
  int fadeLoops = 6;

  engine::SpriteRenderer* spriteRenderer = nullptr;
  bool wasFound = false;
  bool Found() const { return wasFound; }

  void Awake() override;
  void Activate();
};

// Flashes a renderer's material: its alpha to 0 and back, `loops` times in all.
engine::TweenHandle FlashMaterial(engine::SpriteRenderer* renderer, float seconds, int loops);

}  // namespace fennow::Minigames::MagicianTent
