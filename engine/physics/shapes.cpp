/*
 * Tests convex polygons and circles against each other, points and rays, and splits concave
 * outlines into convex pieces. Overlap and ContainsPoint reject by the stored bounds first, so
 * ComputeBounds has to run after a shape changes. Overlap then goes through the pieces and keeps
 * the deepest contact, with its normal from a to b; a null manifold asks only for yes or no. The
 * polygon tests rely on counter-clockwise pieces, the winding Decompose gives.
 */
#include "engine/physics/shapes.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 EdgeNormal(const std::vector<Vec2>& p, std::size_t i) {
  Vec2 e = p[(i + 1) % p.size()] - p[i];
  return Vec2{e.y, -e.x}.Normalized();  // outward for counter-clockwise outlines
}

// Largest separation of b's points from a's edges, and the edge that gives it.
float MaxSeparation(const std::vector<Vec2>& a, const std::vector<Vec2>& b, std::size_t* edge) {
  float best = -std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < a.size(); ++i) {
    Vec2 n = EdgeNormal(a, i);
    float minDot = std::numeric_limits<float>::max();
    // The point of b farthest behind this edge; if even that one is at 0 or more, the edge's line
    // separates the two.
    for (Vec2 p : b) minDot = std::min(minDot, Vec2::Dot(n, p - a[i]));
    if (minDot > best) {
      best = minDot;
      *edge = i;
    }
  }
  return best;
}

Vec2 ClosestOnSegment(Vec2 a, Vec2 b, Vec2 p) {
  Vec2 ab = b - a;
  float len2 = ab.SqrLength();
  // Clamping keeps the result between the ends; when both ends coincide, t is 0 and the answer is
  // a, with no division by zero.
  float t = len2 > 0 ? mathf::Clamp01(Vec2::Dot(p - a, ab) / len2) : 0.0f;
  return a + ab * t;
}

// Keeps the two points with the largest depthAlong: holding 1 and 3, an offered 2 replaces the 1,
// while 0.5 is dropped.
void AddPoint(Manifold& m, Vec2 p, float depthAlong, float* depths) {
  if (m.pointCount < 2) {
    depths[m.pointCount] = depthAlong;
    m.points[m.pointCount++] = p;
    return;
  }
  int shallow = depths[0] < depths[1] ? 0 : 1;
  if (depthAlong > depths[shallow]) {
    depths[shallow] = depthAlong;
    m.points[shallow] = p;
  }
}

bool PolyPoly(const std::vector<Vec2>& a, const std::vector<Vec2>& b, Manifold* m) {
  if (a.size() < 3 || b.size() < 3) return false;
  std::size_t ea = 0, eb = 0;
  float sa = MaxSeparation(a, b, &ea);
  if (sa >= 0) return false;
  float sb = MaxSeparation(b, a, &eb);
  if (sb >= 0) return false;
  if (!m) return true;
  Manifold out;
  // Both values are negative here, so the larger one is the shorter way out: sa = -0.2 and sb =
  // -0.5 choose a's edge with depth 0.2.
  if (sa > sb) {
    out.normal = EdgeNormal(a, ea);
    out.depth = -sa;
  } else {
    // This edge normal points out of b, so it is negated to keep the direction from a to b.
    out.normal = -EdgeNormal(b, eb);
    out.depth = -sb;
  }
  float depths[2] = {0, 0};
  for (Vec2 p : b)
    if (geometry::PointInConvex(a, p)) AddPoint(out, p, -Vec2::Dot(p, out.normal), depths);
  for (Vec2 p : a)
    if (geometry::PointInConvex(b, p)) AddPoint(out, p, Vec2::Dot(p, out.normal), depths);
  if (out.pointCount == 0) {
    // Edges cross without a corner inside: take b's deepest corner.
    Vec2 deepest = b[0];
    for (Vec2 p : b)
      if (Vec2::Dot(p, out.normal) < Vec2::Dot(deepest, out.normal)) deepest = p;
    out.points[out.pointCount++] = deepest;
  }
  *m = out;
  return true;
}

// Polygon a against circle b.
bool PolyCircle(const std::vector<Vec2>& a, Vec2 c, float r, Manifold* m) {
  if (a.size() < 3) return false;
  bool inside = geometry::PointInConvex(a, c);
  Vec2 q = a[0];
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < a.size(); ++i) {
    Vec2 p = ClosestOnSegment(a[i], a[(i + 1) % a.size()], c);
    float d = (p - c).SqrLength();
    if (d < best) {
      best = d;
      q = p;
    }
  }
  float dist = std::sqrt(best);
  if (!inside && dist >= r) return false;
  if (!m) return true;
  Manifold out;
  if (inside) {
    out.normal = dist > 1e-9f ? (q - c) / dist : EdgeNormal(a, 0);
    // From inside, the circle has to cross the nearest edge and then clear it by its whole radius:
    // r = 1 and dist = 0.25 give 1.25.
    out.depth = r + dist;
  } else {
    out.normal = (c - q) / dist;
    out.depth = r - dist;
  }
  out.points[0] = q;
  out.pointCount = 1;
  *m = out;
  return true;
}

bool CircleCircle(Vec2 ca, float ra, Vec2 cb, float rb, Manifold* m) {
  Vec2 d = cb - ca;
  float dist2 = d.SqrLength();
  float sum = ra + rb;
  // Circles that only touch do not overlap, matching the polygon tests. Comparing squares puts off
  // the root until a manifold is wanted.
  if (dist2 >= sum * sum) return false;
  if (!m) return true;
  float dist = std::sqrt(dist2);
  Manifold out;
  // Equal centers give no direction, so straight up is used instead of dividing by zero.
  out.normal = dist > 1e-9f ? d / dist : Vec2{0, 1};
  out.depth = sum - dist;
  // The middle of the overlap: two unit circles 1.5 apart have depth 0.5, and the point lies 0.75
  // from ca.
  out.points[0] = ca + out.normal * (ra - out.depth * 0.5f);
  out.pointCount = 1;
  *m = out;
  return true;
}

Manifold Flipped(Manifold m) {
  m.normal = -m.normal;
  return m;
}

}  // namespace

void WorldShape::ComputeBounds() {
  if (isCircle) {
    bounds = {{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
    return;
  }
  const float big = std::numeric_limits<float>::max();
  // Starts inside out, so the first point sets all four sides.
  bounds = {{big, big}, {-big, -big}};
  for (const auto& piece : pieces)
    for (Vec2 p : piece.points) {
      bounds.min.x = std::min(bounds.min.x, p.x);
      bounds.min.y = std::min(bounds.min.y, p.y);
      bounds.max.x = std::max(bounds.max.x, p.x);
      bounds.max.y = std::max(bounds.max.y, p.y);
    }
  // Without pieces the box would stay inside out; it shrinks to the center instead.
  if (pieces.empty()) bounds = {center, center};
}

bool WorldShape::ContainsPoint(Vec2 p) const {
  if (!bounds.Contains(p)) return false;
  if (isCircle) return (p - center).SqrLength() <= radius * radius;
  for (const auto& piece : pieces)
    if (geometry::PointInConvex(piece.points, p)) return true;
  return false;
}

bool Overlap(const WorldShape& a, const WorldShape& b, Manifold* m) {
  if (!a.bounds.Overlaps(b.bounds)) return false;
  if (a.isCircle && b.isCircle) return CircleCircle(a.center, a.radius, b.center, b.radius, m);
  bool any = false;
  Manifold best, cur;
  // Returns true only to stop the search, which is right when no manifold is wanted. Otherwise it
  // records the hit and goes on, since a later piece may be deeper.
  auto consider = [&](bool hit) {
    if (!hit) return false;
    if (!m) return true;
    if (!any || cur.depth > best.depth) best = cur;
    any = true;
    return false;
  };
  Manifold* tmp = m ? &cur : nullptr;
  if (a.isCircle || b.isCircle) {
    const WorldShape& poly = a.isCircle ? b : a;
    const WorldShape& circle = a.isCircle ? a : b;
    for (const auto& piece : poly.pieces) {
      if (consider(PolyCircle(piece.points, circle.center, circle.radius, tmp))) return true;
    }
    // PolyCircle's normal runs from polygon to circle, which is backwards when the circle is a.
    if (any && a.isCircle) best = Flipped(best);
  } else {
    for (const auto& pa : a.pieces)
      for (const auto& pb : b.pieces)
        if (consider(PolyPoly(pa.points, pb.points, tmp))) return true;
  }
  if (any && m) *m = best;
  return any;
}

namespace {
// Clips the ray by each edge in turn, leaving the span from enter to exit inside the polygon. A
// ray from (0, 0) along +x against the box (2, -1) to (4, 1) enters at 2 and exits at 4, so it
// hits at 2.
bool RayConvex(const std::vector<Vec2>& p, Vec2 o, Vec2 d, float maxDist, float* dist, Vec2* normal) {
  float enter = 0, exit = maxDist;
  // Stays in force when the origin is already inside: the hit is then at distance 0, facing back
  // along the ray.
  Vec2 enterNormal = -d;
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 n = EdgeNormal(p, i);
    float denom = Vec2::Dot(n, d);
    float num = Vec2::Dot(n, p[i] - o);  // positive while the origin is inside this edge
    // A ray parallel to an edge misses altogether if it runs outside it; otherwise that edge sets
    // no limit.
    if (std::fabs(denom) < 1e-12f) {
      if (num < 0) return false;
      continue;
    }
    float t = num / denom;
    if (denom < 0) {
      if (t > enter) {
        enter = t;
        enterNormal = n;
      }
    } else {
      exit = std::min(exit, t);
    }
    if (enter > exit) return false;
  }
  *dist = enter;
  *normal = enterNormal;
  return true;
}

bool RayCircle(Vec2 c, float r, Vec2 o, Vec2 d, float maxDist, float* dist, Vec2* normal) {
  Vec2 m = o - c;
  float cc = m.SqrLength() - r * r;
  if (cc <= 0) {
    *dist = 0;
    *normal = -d;
    return true;
  }
  float b = Vec2::Dot(m, d);
  if (b > 0) return false;  // outside and pointing away
  // Solves t * t + 2 * b * t + cc = 0, which holds only for a unit-length d. From (-3, 0) along +x
  // to a unit circle at the origin, b = -3, cc = 8, disc = 1 and t = 2.
  float disc = b * b - cc;
  if (disc < 0) return false;
  float t = -b - std::sqrt(disc);
  if (t > maxDist) return false;
  *dist = t;
  *normal = (o + d * t - c).Normalized();
  return true;
}
}  // namespace

// Reports the nearest hit among the pieces; distance and normal are left untouched on a miss.
bool RayCast(const WorldShape& s, Vec2 origin, Vec2 direction, float maxDistance, float* distance, Vec2* normal) {
  if (s.isCircle) return RayCircle(s.center, s.radius, origin, direction, maxDistance, distance, normal);
  bool hit = false;
  for (const auto& piece : s.pieces) {
    float t;
    Vec2 n;
    if (piece.points.size() >= 3 && RayConvex(piece.points, origin, direction, maxDistance, &t, &n) &&
        (!hit || t < *distance)) {
      hit = true;
      *distance = t;
      *normal = n;
    }
  }
  return hit;
}

namespace geometry {

// Positive for counter-clockwise outlines, negative for clockwise ones.
float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
  return area * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& p) {
  if (p.size() < 3) return false;
  int sign = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    float z = Cross(b - a, c - b);
    // Nearly straight corners have no say, so extra points along a side do not make an outline
    // concave.
    if (std::fabs(z) < 1e-9f) continue;
    int s = z > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    else if (s != sign) return false;
  }
  return sign != 0;
}

// True when q is left of or on every edge, so the border counts as inside and the outline has to
// be counter-clockwise.
bool PointInConvex(const std::vector<Vec2>& p, Vec2 q) {
  if (p.size() < 3) return false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (Cross(p[(i + 1) % p.size()] - p[i], q - p[i]) < 0) return false;
  }
  return true;
}

std::vector<ConvexPiece> Decompose(std::vector<Vec2> outline) {
  // Drop repeated points (a closed outline often repeats its first point at the end).
  std::vector<Vec2> pts;
  for (Vec2 p : outline)
    if (pts.empty() || (p - pts.back()).SqrLength() > 1e-12f) pts.push_back(p);
  while (pts.size() > 1 && (pts.front() - pts.back()).SqrLength() <= 1e-12f) pts.pop_back();
  if (pts.size() < 3) return {};
  float area = SignedArea(pts);
  if (std::fabs(area) < 1e-9f) return {};
  // From here on a left turn is a convex corner, which the clipping below and the polygon tests
  // depend on.
  if (area < 0) std::reverse(pts.begin(), pts.end());
  if (IsConvex(pts)) return {ConvexPiece{pts}};

  std::vector<ConvexPiece> out;
  std::vector<Vec2> ring = pts;
  // Each round removes a corner or ends the loop, so this limit is only a backstop.
  int guard = static_cast<int>(ring.size()) * ring.size();
  // Cuts off one convex corner at a time as a triangle, provided no other ring point lies in it.
  // An L with six corners becomes four triangles.
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      Vec2 a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i], c = ring[(i + 1) % ring.size()];
      if (Cross(b - a, c - b) <= 0) continue;  // reflex corner
      std::vector<Vec2> tri{a, b, c};
      bool empty = true;
      for (Vec2 p : ring) {
        if (p == a || p == b || p == c) continue;
        if (PointInConvex(tri, p)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.push_back(ConvexPiece{std::move(tri)});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      // The erase shifted the indices, so the scan starts over on the smaller ring.
      break;
    }
    if (!clipped) break;  // self-intersecting outline: keep what we have
  }
  // A last triangle without area is dropped.
  if (ring.size() == 3 && SignedArea(ring) > 0) out.push_back(ConvexPiece{ring});
  return out;
}

}  // namespace geometry
}  // namespace engine
