#pragma once
// An eight-way mover on a 2D body: the two axes become a unit direction and a velocity, and the
// object stays inside the view (which is taken as centred on the world origin).

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Camera;
class Rigidbody2D;
}  // namespace engine

namespace fennow::Minigames::CoffeeCart {

class Direction8Movement : public engine::Component {
 public:
  // Scene fields.
  engine::Ref<engine::Camera> camera;  // kept for the scene; the bounds come from the main camera
  float objectSpeed = 3;

  float speed = 0;
  engine::Vec2 movementVector{};
  engine::Vec3 screenBounds{};
  float objectWidth = 0;
  float objectHeight = 0;
  engine::Rigidbody2D* thisRigidbody2D = nullptr;
  float horizontalAxis = 0;
  float verticalAxis = 0;

  void Awake() override;
  void LateUpdate() override;

  void HandleMovement(float horizontal, float vertical);
  void updateMovementVector();
  void updateVelocity();
  void ClampToScreen();
};

}  // namespace fennow::Minigames::CoffeeCart
