/*
 * Moves a minigame pointer in one of two ways, chosen by cursorMode. In simulated mode
 * HandleMovement sets a velocity from the axes; otherwise it ignores them and places the object
 * under the pointer. Both ways end in the same LateUpdate clamp, whose bounds and margins are
 * measured in Start.
 */
#include "src/minigames/common/cursor_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "src/minigames/common/minigame_input.h"

namespace fennow::Minigames {

// A camera set in the scene wins over the main one, for the bounds and the pointer conversion
// alike.
engine::Camera* CursorMovement::Cam() const {
  if (engine::Camera* c = camera.Get()) return c;
  return engine::Camera::main();
}

void CursorMovement::Start() {
  if (engine::Camera* cam = Cam()) {
    engine::Rect view = cam->VisibleWorldRect();
    screenBounds = {view.x + view.width, view.y + view.height, 0};
  }
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) {
    engine::Vec3 scale = transform()->lossyScale();
    // A third of the box, not half, lets its edge pass the bound by a sixth: with width 3 and
    // bound 8 the centre stops at 7 and a centred box reaches 8.5.
    cursorWidth = box->size.x * std::abs(scale.x) / 3.0f;
    cursorHeight = box->size.y * std::abs(scale.y) / 3.0f;
  }
  thisRigidbody2D = gameObject()->GetComponent<engine::Rigidbody2D>();
  if (thisRigidbody2D) thisRigidbody2D->gravityScale = 0;
}

void CursorMovement::HandleMovement(float h, float v) {
  if (simulatingCursor()) {
    bool moving = h != 0 || v != 0;
    if (moving) {
      float length = std::sqrt(h * h + v * v);
      movementVector = length > 0.00001f ? engine::Vec2{h / length, v / length} : engine::Vec2{};
    } else if (speed == 0) {
      movementVector = {};
    }
    speed = moving ? cursorSpeed : 0;
    if (thisRigidbody2D) thisRigidbody2D->velocity = movementVector * speed;
    return;
  }
  engine::Camera* cam = Cam();
  if (!cam) return;
  engine::Vec3 world = cam->ScreenToWorldPoint(MinigameInput::PointerScreenPosition());
  // Only x and y follow the pointer; the object's own z is kept.
  transform()->SetPosition({world.x, world.y, transform()->position().z});
}

// The direction is left as it was; the next idle simulated HandleMovement clears it, since speed
// is already 0.
void CursorMovement::stopCursorMovement() {
  speed = 0;
  if (thisRigidbody2D) thisRigidbody2D->velocity = {};
}

void CursorMovement::LateUpdate() { ClampToScreen(); }

void CursorMovement::ClampToScreen() {
  if (screenBounds.x <= 0 || screenBounds.y <= 0) return;
  engine::Vec3 p = transform()->position();
  engine::Vec3 clamped = p;
  // std::max keeps the upper limit from falling below the lower one, which std::clamp requires,
  // when the margin exceeds the bound.
  clamped.x = std::clamp(p.x, cursorWidth - screenBounds.x,
                         std::max(cursorWidth - screenBounds.x, screenBounds.x - cursorWidth));
  clamped.y = std::clamp(p.y, cursorHeight - screenBounds.y,
                         std::max(cursorHeight - screenBounds.y, screenBounds.y - cursorHeight));
  if (clamped.x != p.x || clamped.y != p.y) transform()->SetPosition(clamped);
}

}  // namespace fennow::Minigames
