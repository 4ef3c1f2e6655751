/*
 * Builds the box's four corners around the offset and remembers the size and offset used, so
 * changes are noticed.
 */
#include "engine/physics/box_collider2d.h"

#include <cmath>

namespace engine {

bool BoxCollider2D::LocalChanged() const { return size != builtSize_ || offset != builtOffset_; }

void BoxCollider2D::BuildLocal(WorldShape& local) {
  builtSize_ = size;
  builtOffset_ = offset;
  Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
  local.isCircle = false;
  local.pieces.clear();
  // A box without area gets no pieces.
  if (h.x <= 0 || h.y <= 0) return;
  local.pieces.push_back(ConvexPiece{
      {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}}});
}

}  // namespace engine
