#include "src/world/player/player_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "src/world/player/player_bezier_movement.h"

namespace fennow::Player {

void PlayerMovement::Start() {
  thisRigidbody2D = gameObject()->GetComponent<engine::Rigidbody2D>();
  if (followSpline) bezierMovement = gameObject()->GetComponent<PlayerBezierMovement>();
}

void PlayerMovement::HandleMovement(float h, float v, bool sprint) {
  if (followSpline) {
    if (bezierMovement) bezierMovement->SetPlayerToBezier();
    v = 0;
  }
  bool hasInput = h != 0 || v != 0;
  if (hasInput) {
    float length = std::sqrt(h * h + v * v);
    movementVector = length > 0.00001f ? engine::Vec2(h / length, v / length) : engine::Vec2{};
  } else if (speed == 0) {
    movementVector = {};
  }  // else: glide on in the last direction

  float dt = engine::Time::FixedDeltaTime();
  if (hasInput) speed += movementVector.Length() * acceleration * dt;
  else speed -= deacceleration * dt;
  float cap = sprint ? sprintSpeed : maximumSpeed;
  speed = std::clamp(speed, 0.0f, std::max(cap, 0.0f));

  float s = multiplySpeedByScale ? transform()->localScale().x : 1.0f;
  if (thisRigidbody2D)
    thisRigidbody2D->velocity = {s * speed * movementVector.x, verticalSpeedMultiplier * s * speed * movementVector.y};
}

void PlayerMovement::TrackContact(const engine::Collision2D& collision) {
  isInCollision = true;
  isMovingInCollision = false;
  for (const engine::ContactPoint2D& contact : collision.contacts) {
    // The body's velocity at the point after the solver ran: pressing into a wall leaves it
    // near zero even though the velocity we asked for is not.
    if (contact.velocity.Length() > MINIMUM_MAGNITUDE_FOR_MOVEMENT) isMovingInCollision = true;
  }
}

}  // namespace fennow::Player
