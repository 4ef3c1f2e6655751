#pragma once
// A bar that grows from nothing to maxLength over loadTime, then disappears.

#include "engine/object/component.h"

namespace engine {
class SpriteRenderer;
}

namespace fennow::Minigames {

class LinearLoadIndicator : public engine::Component {
 public:
  // Scene fields.
  float loadTime = 3;
  float maxLength = 5.5f;

  engine::SpriteRenderer* spriteRenderer = nullptr;

  float LoadTime() const { return loadTime; }
  void SetLoadTime(float seconds) { loadTime = seconds; }

  void Start() override;
  void ActivateLoadIndicator();
};

}  // namespace fennow::Minigames
