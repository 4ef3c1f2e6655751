/*
 * Converts two input axes into a body velocity and keeps the object's box within the camera view.
 * HandleMovement stores the axes, then derives the direction and after it the speed and velocity.
 * LateUpdate corrects the position afterwards, using the bounds and half sizes measured once in
 * Awake.
 */
#include "src/minigames/coffee_cart/direction8_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"

namespace fennow::Minigames::CoffeeCart {

void Direction8Movement::Awake() {
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::Rect view = cam->VisibleWorldRect();
    // For a view centred on the origin the far corner equals the half size: x -8 and width 16 give
    // 8.
    screenBounds = {view.x + view.width, view.y + view.height, 0};
  }
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
    engine::Vec3 scale = transform()->lossyScale();
    objectWidth = box->size.x * std::abs(scale.x) / 2.0f;
    objectHeight = box->size.y * std::abs(scale.y) / 2.0f;
  }
  thisRigidbody2D = gameObject()->GetComponent<engine::Rigidbody2D>();
  if (thisRigidbody2D) thisRigidbody2D->gravityScale = 0;
}

void Direction8Movement::HandleMovement(float horizontal, float vertical) {
  horizontalAxis = horizontal;
  verticalAxis = vertical;
  updateMovementVector();
  updateVelocity();
}

void Direction8Movement::updateMovementVector() {
  if (horizontalAxis != 0 || verticalAxis != 0) {
    float length = std::sqrt(horizontalAxis * horizontalAxis + verticalAxis * verticalAxis);
    movementVector = length > 0.00001f ? engine::Vec2{horizontalAxis / length, verticalAxis / length} : engine::Vec2{};
  } else if (speed == 0) {
    movementVector = {};
  }
}

void Direction8Movement::updateVelocity() {
  speed = horizontalAxis != 0 || verticalAxis != 0 ? objectSpeed : 0;
  if (thisRigidbody2D) thisRigidbody2D->velocity = movementVector * speed;
}

void Direction8Movement::LateUpdate() { ClampToScreen(); }

void Direction8Movement::ClampToScreen() {
  // Bounds stay zero when Awake finds no camera, and clamping is then skipped.
  if (screenBounds.x <= 0 || screenBounds.y <= 0) return;
  engine::Vec3 p = transform()->position();
  engine::Vec3 c = p;
  // std::clamp needs low <= high, which std::max ensures for a box wider than the view: half width
  // 3 and bound 2 give 1 for both limits.
  c.x = std::clamp(p.x, objectWidth - screenBounds.x,
                   std::max(objectWidth - screenBounds.x, screenBounds.x - objectWidth));
  c.y = std::clamp(p.y, objectHeight - screenBounds.y,
                   std::max(objectHeight - screenBounds.y, screenBounds.y - objectHeight));
  if (c.x != p.x || c.y != p.y) transform()->SetPosition(c);
}

}  // namespace fennow::Minigames::CoffeeCart
