/*
 * Following the curve takes two bounded moves per call: the hero's height eases towards the
 * nearest curve point, and his angle turns towards the slope there. His x is left as it was, so
 * sideways travel stays with the velocity.
 */
#include "src/world/player/player_bezier_movement.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/path/bezier_path.h"
#include "engine/physics/rigidbody2d.h"

namespace fennow::Player {
namespace {
constexpr float kRadToDeg = 57.29577951308232f;

// Signed smallest turn from a to b, in (-180, 180].
float DeltaAngle(float a, float b) {
  // fmod leaves the difference within one full turn, so one correction is enough: from 350 to 10
  // gives -340, then 20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}
}  // namespace

void PlayerBezierMovement::Start() { thisRigidbody2D = gameObject()->GetComponent<engine::Rigidbody2D>(); }

void PlayerBezierMovement::SetPlayerToBezier() {
  engine::BezierPath* path = spline.Get();
  if (!path) return;
  engine::Vec3 p = transform()->position();
  engine::BezierSpline::Nearest nearest = path->NearestWorldPoint(p.xy(), 100);
  // Closes a quarter of the gap, so 8 units off becomes 6, then 4.5.
  p.y += (nearest.point.y + deltaY - p.y) * 0.25f;
  p.z = 0;
  transform()->SetPosition(p);

  // Up along the curve's normal: the tangent turned a quarter to the left.
  engine::Vec2 tangent = path->WorldTangent(nearest.t);
  if (tangent.SqrLength() <= 0) return;
  float target = std::atan2(tangent.y, tangent.x) * kRadToDeg;
  float current = transform()->rotation();
  float step = rotationSpeed * engine::Time::FixedDeltaTime();
  float delta = DeltaAngle(current, target);
  // Landing exactly on a target within one step avoids swinging past it.
  transform()->SetRotation(std::fabs(delta) <= step ? target : current + (delta > 0 ? step : -step));
}

}  // namespace fennow::Player
