/*
 * Builds a circle at the offset, taking a negative radius as positive, and remembers both fields
 * to notice later changes.
 */
#include "engine/physics/circle_collider2d.h"

#include <cmath>

namespace engine {

bool CircleCollider2D::LocalChanged() const { return radius != builtRadius_ || offset != builtOffset_; }

void CircleCollider2D::BuildLocal(WorldShape& local) {
  builtRadius_ = radius;
  builtOffset_ = offset;
  local.isCircle = true;
  local.pieces.clear();
  local.center = offset;
  local.radius = std::fabs(radius);
}

}  // namespace engine
