#pragma once
// Splines of cubic bezier segments: each point has a position and two handles (offsets from the
// position: handleIn towards the previous point, handleOut towards the next). The curve
// parameter t is normalised over the whole spline: segment i covers [i/n, (i+1)/n].
//
// Data form (JSON), handles optional (a missing handle is zero: a sharp corner):
//   {"closed": false,
//    "points": [{"position": [0, 0], "out": [30, 0]},
//               {"position": [100, 20], "in": [-30, 0], "out": [30, 0]}, ...]}

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct BezierPoint {
  Vec2 position;
  Vec2 handleIn;   // relative to position
  Vec2 handleOut;  // relative to position
  bool operator==(const BezierPoint&) const = default;
};

class BezierSpline {
 public:
  struct Nearest {
    Vec2 point;
    float t = 0;         // normalised parameter of the point
    float distance = 0;  // from the query point
  };

  BezierSpline() = default;
  explicit BezierSpline(std::vector<BezierPoint> points, bool closed = false);

  void Set(std::vector<BezierPoint> points, bool closed = false);
  const std::vector<BezierPoint>& points() const { return points_; }
  bool closed() const { return closed_; }
  int SegmentCount() const;

  // t outside [0, 1] is clamped (wrapped on a closed spline). A spline of one point is that
  // point; an empty one is the origin.
  Vec2 Evaluate(float t) const;
  Vec2 Derivative(float t) const;  // with respect to the normalised t
  Vec2 Tangent(float t) const;     // unit length (zero where the curve stands still)

  // Arc length, from a table built on first use after a change.
  float Length() const;
  float DistanceAtParameter(float t) const;
  float ParameterAtDistance(float distance) const;

  // The point of the curve nearest to p: `accuracy` samples per segment, then a refinement
  // around the best sample down to a small fraction of one sample step.
  Nearest NearestPoint(Vec2 p, int accuracy = 100) const;

  // The same curve under an affine map (exact for bezier curves).
  BezierSpline Transformed(Vec2 origin, Vec2 axisX, Vec2 axisY) const;

  // Reads the data form above; on failure returns nothing and says why in *error.
  static std::optional<BezierSpline> FromJson(std::string_view text, std::string* error = nullptr);

 private:
  // Segment index and local parameter for a normalised t.
  void Locate(float t, int* segment, float* u) const;
  void Controls(int segment, Vec2 c[4]) const;
  void BuildTable() const;

  std::vector<BezierPoint> points_;
  bool closed_ = false;
  static constexpr int kTableSamples = 32;  // per segment
  mutable std::vector<float> table_;        // cumulative length at each sample
  mutable bool tableValid_ = false;
};

}  // namespace engine
