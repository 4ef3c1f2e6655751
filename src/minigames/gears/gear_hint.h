#pragma once
// The outline of the gear that belongs on one mounting point. A hint makes it blink four times.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class SpriteRenderer;
}

namespace fennow::Minigames::Gears {

class GearBehaviour;
class GearPoint;

class GearHint : public engine::Component {
 public:
  static constexpr int kBlinkLoops = 8;

  // Scene fields.
  engine::Ref<GearBehaviour> targetGear;
  engine::Ref<GearPoint> space;
  bool playSoundOnFade = true;

  bool HasCorrectGear() const;
  void Start() override;
  void StartHintFading();
  void makeTransparent();
  // Opacity of the outline now (0..1).
  float Opacity() const;

 private:
  engine::Routine FadeSequence();
  engine::SpriteRenderer* Renderer() const;
};

}  // namespace fennow::Minigames::Gears
