#pragma once
// PlayerBezierMovement: in scenes whose floor is a curve, keeps the hero's feet on the spline
// and tilts him along its slope, one physics step at a time.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class BezierPath;
class Rigidbody2D;
}  // namespace engine

namespace fennow::Player {

class PlayerBezierMovement : public engine::Component {
 public:
  engine::Ref<engine::BezierPath> spline;
  float deltaY = 0;          // height of the pivot above the curve
  float rotationSpeed = 90;  // degrees per second

  // One step of curve following; PlayerMovement calls it before it sets the velocity.
  void SetPlayerToBezier();

  void Start() override;

 private:
  engine::Rigidbody2D* thisRigidbody2D = nullptr;
};

}  // namespace fennow::Player
