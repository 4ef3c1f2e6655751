#pragma once
// World-space collision geometry: circles and convex polygons (a concave outline is split into
// convex pieces once, in local space), with overlap tests that give a separating normal, a depth
// and contact points.

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Aabb {
  Vec2 min, max;
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// A 2D affine map: p' = origin + axisX * p.x + axisY * p.y.
struct Affine2 {
  Vec2 origin, axisX{1, 0}, axisY{0, 1};
  Vec2 Apply(Vec2 p) const { return origin + axisX * p.x + axisY * p.y; }
};

struct ConvexPiece {
  std::vector<Vec2> points;  // counter-clockwise
};

struct WorldShape {
  bool isCircle = false;
  Vec2 center;  // circles
  float radius = 0;
  std::vector<ConvexPiece> pieces;  // polygons and boxes
  Aabb bounds;

  bool ContainsPoint(Vec2 p) const;
  void ComputeBounds();
};

struct Manifold {
  Vec2 normal;      // from shape a towards shape b
  float depth = 0;  // how far b must move along normal to separate
  Vec2 points[2];
  int pointCount = 0;
};

// True when the shapes overlap (touching edges count as not overlapping). Fills *m if given.
bool Overlap(const WorldShape& a, const WorldShape& b, Manifold* m);

// A ray from origin along the unit direction, up to maxDistance: the distance to where it first
// meets the shape and the surface normal there. A ray starting inside hits at 0, its normal
// pointing back along the ray.
bool RayCast(const WorldShape& s, Vec2 origin, Vec2 direction, float maxDistance, float* distance, Vec2* normal);

namespace geometry {
// Signed area: positive for counter-clockwise outlines.
float SignedArea(const std::vector<Vec2>& outline);
bool IsConvex(const std::vector<Vec2>& outline);
// Splits a simple outline (either winding) into counter-clockwise convex pieces: the outline
// itself when convex, otherwise triangles by ear clipping. Degenerate input gives no pieces.
std::vector<ConvexPiece> Decompose(std::vector<Vec2> outline);
bool PointInConvex(const std::vector<Vec2>& ccw, Vec2 p);
}  // namespace geometry

}  // namespace engine
