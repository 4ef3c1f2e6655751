#pragma once
// Moves its object at a constant velocity, world units per second.

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace fennow::Background {

class ConstantScroll : public engine::Component {
 public:
  engine::Vec3 movementVector{0, 0, 0};

  void Update() override;
};

}  // namespace fennow::Background
