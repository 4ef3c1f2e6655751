/*
 * Turns an outline of points into convex pieces for the shape tests, and keeps a copy of the
 * points and offset it last built from, so an edit is noticed by comparison.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace engine {

bool PolygonCollider2D::LocalChanged() const { return !built_ || points != builtPoints_ || offset != builtOffset_; }

void PolygonCollider2D::BuildLocal(WorldShape& local) {
  // The inputs are recorded before anything can fail, so LocalChanged stays false after a rejected
  // outline until the points or offset change.
  built_ = true;
  builtPoints_ = points;
  builtOffset_ = offset;
  local.isCircle = false;
  constexpr std::size_t kMaxPoints = 512;  // splitting a concave outline costs n^3
  if (points.size() > kMaxPoints) {
    local.pieces.clear();
    Log::Error("[PolygonCollider2D] " + (gameObject() ? gameObject()->Path() : std::string("?")) + ": " +
               std::to_string(points.size()) + " points is more than " + std::to_string(kMaxPoints));
    return;
  }
  std::vector<Vec2> outline;
  outline.reserve(points.size());
  for (Vec2 p : points) outline.push_back(p + offset);
  local.pieces = geometry::Decompose(outline);
  if (local.pieces.empty()) {
    Log::Error("[PolygonCollider2D] " + (gameObject() ? gameObject()->Path() : std::string("?")) +
               ": the outline needs at least three points that enclose an area");
  }
}

}  // namespace engine
