/*
 * Evaluates a chain of cubic bezier segments addressed by one parameter t from 0 to 1, with an
 * equal share of t for each segment whatever its length. Locate turns t into a segment and a local
 * u, Controls fetches that segment's four control points, and the cubic helpers do the rest.
 * Distance queries use a table of running lengths that is built on first need and dropped by Set.
 */
#include "engine/path/bezier_spline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/json_reader.h"

namespace engine {
namespace {

// The four weights add up to 1; at u = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
Vec2 Cubic(const Vec2 c[4], float u) {
  const float v = 1 - u;
  return c[0] * (v * v * v) + c[1] * (3 * v * v * u) + c[2] * (3 * v * u * u) + c[3] * (u * u * u);
}

Vec2 CubicDerivative(const Vec2 c[4], float u) {
  const float v = 1 - u;
  return (c[1] - c[0]) * (3 * v * v) + (c[2] - c[1]) * (6 * v * u) + (c[3] - c[2]) * (3 * u * u);
}

}  // namespace

BezierSpline::BezierSpline(std::vector<BezierPoint> points, bool closed) { Set(std::move(points), closed); }

void BezierSpline::Set(std::vector<BezierPoint> points, bool closed) {
  points_ = std::move(points);
  closed_ = closed;
  // The lengths belong to the old points, so the next distance query has to rebuild the table.
  tableValid_ = false;
}

int BezierSpline::SegmentCount() const {
  const int n = static_cast<int>(points_.size());
  if (n < 2) return 0;
  // Closing adds a segment from the last point back to the first: four points make three segments
  // open and four closed.
  return closed_ ? n : n - 1;
}

// Needs at least one segment. With three segments, t = 0.5 scales to 1.5, which is segment 1 at u
// = 0.5.
void BezierSpline::Locate(float t, int* segment, float* u) const {
  const int n = SegmentCount();
  if (closed_) {
    // A closed path wraps, so 1.25 and -0.75 both mean 0.25, and 1 is the start again.
    t -= std::floor(t);
  } else {
    t = mathf::Clamp01(t);
  }
  const float scaled = t * static_cast<float>(n);
  int s = static_cast<int>(std::floor(scaled));
  // On an open path t = 1 scales to n, one past the last segment; stepping back gives the last
  // segment at u = 1.
  if (s >= n) s = n - 1;
  if (s < 0) s = 0;
  *segment = s;
  *u = std::clamp(scaled - static_cast<float>(s), 0.0f, 1.0f);
}

void BezierSpline::Controls(int s, Vec2 c[4]) const {
  const BezierPoint& a = points_[static_cast<std::size_t>(s)];
  // The modulo joins the last point to the first for the closing segment.
  const BezierPoint& b = points_[static_cast<std::size_t>(s + 1) % points_.size()];
  c[0] = a.position;
  // Handles are offsets from their point, not positions.
  c[1] = a.position + a.handleOut;
  c[2] = b.position + b.handleIn;
  c[3] = b.position;
}

Vec2 BezierSpline::Evaluate(float t) const {
  if (points_.empty()) return {};
  if (SegmentCount() == 0) return points_[0].position;
  int s;
  float u;
  Locate(t, &s, &u);
  Vec2 c[4];
  Controls(s, c);
  return Cubic(c, u);
}

Vec2 BezierSpline::Derivative(float t) const {
  if (SegmentCount() == 0) return {};
  int s;
  float u;
  Locate(t, &s, &u);
  Vec2 c[4];
  Controls(s, c);
  // The cubic's slope is per u, and u runs n times as fast as t, hence the factor.
  return CubicDerivative(c, u) * static_cast<float>(SegmentCount());
}

Vec2 BezierSpline::Tangent(float t) const {
  Vec2 d = Derivative(t);
  if (d.SqrLength() > 1e-12f) return d.Normalized();
  // A handle of zero length: look a little further along for the direction.
  const float h = 1e-3f / static_cast<float>(std::max(1, SegmentCount()));
  // Clamping keeps both samples on the path, so at either end the difference becomes one-sided.
  Vec2 ahead = Evaluate(std::min(t + h, 1.0f)) - Evaluate(std::max(t - h, 0.0f));
  return ahead.Normalized();
}

// Entry i holds the length from the start to t = i / (n * kTableSamples), summed over straight
// chords, so it can fall slightly short of the true curve. On a closed path the last sample wraps
// to the first point and completes the loop. It fills the cache from const methods, so first
// queries on several threads must not overlap.
void BezierSpline::BuildTable() const {
  const int n = SegmentCount();
  table_.assign(static_cast<std::size_t>(n * kTableSamples + 1), 0.0f);
  float total = 0;
  Vec2 prev = Evaluate(0);
  for (int i = 1; i <= n * kTableSamples; ++i) {
    Vec2 p = Evaluate(static_cast<float>(i) / static_cast<float>(n * kTableSamples));
    total += Vec2::Distance(prev, p);
    table_[static_cast<std::size_t>(i)] = total;
    prev = p;
  }
  tableValid_ = true;
}

float BezierSpline::Length() const {
  if (SegmentCount() == 0) return 0;
  if (!tableValid_) BuildTable();
  return table_.back();
}

float BezierSpline::DistanceAtParameter(float t) const {
  if (SegmentCount() == 0) return 0;
  if (!tableValid_) BuildTable();
  // Clamped even for a closed path, so t = 1 gives the full length rather than 0.
  t = mathf::Clamp01(t);
  const float scaled = t * static_cast<float>(table_.size() - 1);
  // Stops one short of the last entry so that i + 1 exists: with 5 entries, t = 1 gives i = 3 and
  // a blend of 1.
  const std::size_t i = std::min(static_cast<std::size_t>(scaled), table_.size() - 2);
  return mathf::Lerp(table_[i], table_[i + 1], scaled - static_cast<float>(i));
}

float BezierSpline::ParameterAtDistance(float d) const {
  if (SegmentCount() == 0) return 0;
  if (!tableValid_) BuildTable();
  if (d <= 0) return 0;
  if (d >= table_.back()) return 1;
  // Finds the first entry beyond d; the early returns guarantee that it exists and is not entry 0.
  // For lengths 0, 2, 4, 6 and d = 3 it is entry 2, so i = 1, f = 0.5 and the result is 1.5 / 3 =
  // 0.5.
  auto it = std::upper_bound(table_.begin(), table_.end(), d);
  const std::size_t i = static_cast<std::size_t>(it - table_.begin()) - 1;
  const float span = table_[i + 1] - table_[i];
  const float f = span > 0 ? (d - table_[i]) / span : 0;
  return (static_cast<float>(i) + f) / static_cast<float>(table_.size() - 1);
}

BezierSpline::Nearest BezierSpline::NearestPoint(Vec2 p, int accuracy) const {
  Nearest best;
  const int n = SegmentCount();
  if (n == 0) {
    best.point = points_.empty() ? Vec2{} : points_[0].position;
    best.distance = Vec2::Distance(best.point, p);
    return best;
  }
  // Zero or less would divide by zero below or take no samples.
  accuracy = std::max(accuracy, 1);
  float bestD2 = std::numeric_limits<float>::max();
  int bestSeg = 0;
  float bestU = 0;
  Vec2 c[4];
  for (int s = 0; s < n; ++s) {
    Controls(s, c);
    for (int i = 0; i <= accuracy; ++i) {
      const float u = static_cast<float>(i) / static_cast<float>(accuracy);
      const float d2 = (Cubic(c, u) - p).SqrLength();
      // Compares squared distances to avoid a root per sample; on a tie the earlier sample stays.
      if (d2 < bestD2) {
        bestD2 = d2;
        bestSeg = s;
        bestU = u;
      }
    }
  }
  // Refine: probe either side of the best sample, halving the step.
  Controls(bestSeg, c);
  float h = 1.0f / static_cast<float>(accuracy);
  for (int iter = 0; iter < 16; ++iter) {
    h *= 0.5f;
    // Both candidates are computed before either is tried, so they lie around the same centre.
    // With accuracy 100 the first probes are 0.005 away. The search does not leave the best
    // segment.
    for (float cand : {bestU - h, bestU + h}) {
      if (cand < 0 || cand > 1) continue;
      const float d2 = (Cubic(c, cand) - p).SqrLength();
      if (d2 < bestD2) {
        bestD2 = d2;
        bestU = cand;
      }
    }
  }
  best.point = Cubic(c, bestU);
  // The reverse of Locate: segment 1 at u = 0.5 out of three gives t = 0.5.
  best.t = (static_cast<float>(bestSeg) + bestU) / static_cast<float>(n);
  best.distance = std::sqrt(bestD2);
  return best;
}

BezierSpline BezierSpline::Transformed(Vec2 origin, Vec2 axisX, Vec2 axisY) const {
  std::vector<BezierPoint> out = points_;
  for (BezierPoint& b : out) {
    b.position = origin + axisX * b.position.x + axisY * b.position.y;
    // Handles are offsets, so they turn and scale with the axes but must not take the origin.
    b.handleIn = axisX * b.handleIn.x + axisY * b.handleIn.y;
    b.handleOut = axisX * b.handleOut.x + axisY * b.handleOut.y;
  }
  return BezierSpline(std::move(out), closed_);
}

std::optional<BezierSpline> BezierSpline::FromJson(std::string_view text, std::string* error) {
  JsonReader in;
  // A failed parse yields an absent value, which keeps the check on the points list from adding a
  // second error.
  const JsonValue j = in.Parse(text, JsonLimits{4u * 1024u * 1024u, 8}) ? in.RootObject() : JsonValue();
  bool closed = false;
  if (const JsonValue c = j.Member("closed"); c.IsPresent()) c.ReadBool(&closed);
  const JsonValue list = j.Member("points");
  if (j.IsPresent() && !list.IsArray()) list.TypeError("an array of points");
  // [x, y] of finite floats.
  auto vec = [](const JsonValue& v, Vec2* out) {
    if (!v.IsArray() || v.Size() != 2) return v.TypeError("[x, y]");
    float x = 0, y = 0;
    if (v.At(0).ReadFloat(&x) && v.At(1).ReadFloat(&y)) *out = {x, y};
  };
  std::vector<BezierPoint> points;
  list.ForEach([&](const JsonValue& e) {
    if (!e.IsObject()) return e.TypeError("an object");
    BezierPoint b;
    vec(e.Member("position"), &b.position);
    // Both handles are optional and keep their defaults when left out, while a missing position is
    // an error.
    if (e.Has("in")) vec(e.Member("in"), &b.handleIn);
    if (e.Has("out")) vec(e.Member("out"), &b.handleOut);
    points.push_back(b);
  });
  // Counted only when nothing else failed, since rejected entries would make the number
  // misleading.
  if (!in.HasErrors() && points.size() < 2) list.Error("a path needs at least two points");
  // Errors gather in the reader while the list is walked, so one summary can cover several bad
  // points, and no partly read spline is returned.
  if (in.HasErrors()) {
    if (error) *error = in.Summary();
    return std::nullopt;
  }
  return BezierSpline(std::move(points), closed);
}

}  // namespace engine
