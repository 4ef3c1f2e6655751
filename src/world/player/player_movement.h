#pragma once
// PlayerMovement: turns the filtered axes into the hero's velocity, with acceleration,
// deceleration, a sprint cap and a vertical factor. Contacts tell whether he is pushing a wall.

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class Rigidbody2D;
}

namespace fennow::Player {

class PlayerBezierMovement;

class PlayerMovement : public engine::Component {
 public:
  static constexpr float MINIMUM_MAGNITUDE_FOR_MOVEMENT = 1;

  // Editor values.
  float maximumSpeed = 300;
  float sprintSpeed = 480;
  float acceleration = 1800;
  float deacceleration = 2400;
  float verticalSpeedMultiplier = 0.7f;
  bool followSpline = false;
  bool multiplySpeedByScale = false;

  // One physics step: direction, speed and the body's velocity.
  void HandleMovement(float horizontalAxis, float verticalAxis, bool sprint);

  // Walking should show: moving, and not pressed still against something.
  bool CanAnimateMovement() const { return speed != 0 && (!isInCollision || isMovingInCollision); }
  bool IsInSprintSpeed() const { return speed > maximumSpeed; }
  engine::Vec2 MovementVector() const { return movementVector; }
  float Speed() const { return speed; }
  bool IsInCollision() const { return isInCollision; }
  bool IsMovingInCollision() const { return isMovingInCollision; }

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override { TrackContact(collision); }
  void OnCollisionStay2D(const engine::Collision2D& collision) override { TrackContact(collision); }
  void OnCollisionExit2D(const engine::Collision2D&) override { isInCollision = false; }

 private:
  void TrackContact(const engine::Collision2D& collision);

  PlayerBezierMovement* bezierMovement = nullptr;
  engine::Rigidbody2D* thisRigidbody2D = nullptr;
  float speed = 0;
  engine::Vec2 movementVector{};
  bool isInCollision = false;
  bool isMovingInCollision = false;
};

}  // namespace fennow::Player
