#pragma once
// One object hidden in the magician's tent: found once, it flashes, fades away and lights its
// entry on the scroll.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/render/material.h"

namespace engine {
class SpriteRenderer;
}

namespace fennow::Minigames::MagicianTent {

class ScrollObject;

class TentObject : public engine::Component {
 public:
  // Scene fields.
  engine::Ref<ScrollObject> targetObject;
  engine::Material highlightMaterial;
  float fadeTime = 0.5f;
  int fadeLoops = 6;

  engine::SpriteRenderer* spriteRenderer = nullptr;
  bool wasFound = false;
  bool Found() const { return wasFound; }

  void Awake() override;
  void ClickObject();
};

}  // namespace fennow::Minigames::MagicianTent
