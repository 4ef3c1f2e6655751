#pragma once
// The magician's tent on a small screen: the picture shown twice as large, panned with the
// direction controls within its bounds (pushing right shows more of the right side).

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Transform;
}

namespace fennow::Minigames::MagicianTent {

class MagicianTentMobileVersion : public engine::Component {
 public:
  // Scene fields.
  engine::Ref<engine::GameObject> objectContainer;
  engine::Ref<engine::GameObject> background;
  float objectMovementSpeed = 300;
  float backgroundMovementSpeed = 300;
  engine::Rect objectBounds{};
  engine::Rect backgroundBounds{};

  float xAxis = 0;
  float yAxis = 0;

  void Awake() override;
  void Update() override;

  // `position` moved by the axes at `speed` over `seconds`, kept inside `bounds`; z is 0.
  static engine::Vec3 calculatePosition(engine::Vec3 position, engine::Vec2 axes, float speed, float seconds,
                                        const engine::Rect& bounds);
};

}  // namespace fennow::Minigames::MagicianTent
