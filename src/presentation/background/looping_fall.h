#pragma once
// Keeps something drifting down the screen for as long as the scene runs (falling leaves): once
// its object has sunk below bottomY it starts again at topY, at a random x in [leftBound,
// rightBound]. The fall itself comes from another mover on the object (a ConstantScroll).

#include "engine/object/component.h"

namespace fennow::Background {

class LoopingFall : public engine::Component {
 public:
  float bottomY = -400;
  float topY = 400;
  float leftBound = -640;
  float rightBound = 640;

  void LateUpdate() override;
};

}  // namespace fennow::Background
