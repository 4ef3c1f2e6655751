// Evaluation, arc length and nearest point on curves whose answers are known.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/path/bezier_spline.h"

namespace enginetest {
namespace {

using engine::BezierPoint;
using engine::BezierSpline;
using engine::Vec2;

// From (0, 0) to (10, 0) with handles at the thirds: the parameter runs evenly along the line.
BezierSpline Line() { return BezierSpline({{{0, 0}, {}, {10.0f / 3, 0}}, {{10, 0}, {-10.0f / 3, 0}, {}}}); }

// A unit quarter circle from (1, 0) to (0, 1), the usual four-control-point approximation.
constexpr float kK = 0.5522847f;
// Handles are offsets from their own point, so the control points are (1, 0), (1, kK), (kK, 1) and
// (0, 1). At parameter 0.5 that gives x = y = (4 + 3 * kK) / 8 = 0.7071, which lies on the unit
// circle.
BezierSpline QuarterCircle() { return BezierSpline({{{1, 0}, {}, {0, kK}}, {{0, 1}, {kK, 0}, {}}}); }

// Two segments: the line above, then on up to (10, 10).
BezierSpline Corner() {
  // The middle point has different in and out handles, so the direction turns sharply there. Each
  // segment covers half of the parameter: 0 to 0.5 is the first leg, 0.5 to 1 the second.
  return BezierSpline(
      {{{0, 0}, {}, {10.0f / 3, 0}}, {{10, 0}, {-10.0f / 3, 0}, {0, 10.0f / 3}}, {{10, 10}, {0, -10.0f / 3}, {}}});
}

TEST(BezierSplineTest, NearestPointOnKnownCurves) {
  struct Case {
    const char* name;
    BezierSpline spline;
    Vec2 query;
    Vec2 point;
    float t;
    float tol;
  };
  const float r = std::sqrt(0.5f);
  // The corner row shows how t spans segments: (10, 4) is 0.4 of the way up the second of two, so
  // t = (1 + 0.4) / 2 = 0.7. Queries beyond an end must give the end point itself.
  const Case cases[] = {
      {"line, above the middle", Line(), {3, 5}, {3, 0}, 0.3f, 1e-4f},
      {"line, before the start", Line(), {-4, 1}, {0, 0}, 0.0f, 1e-4f},
      {"line, past the end", Line(), {14, -2}, {10, 0}, 1.0f, 1e-4f},
      {"quarter circle, outside", QuarterCircle(), {2, 2}, {r, r}, 0.5f, 5e-4f},
      {"quarter circle, from the centre side", QuarterCircle(), {0.3f, 0.3f}, {r, r}, 0.5f, 5e-4f},
      {"quarter circle, near the start", QuarterCircle(), {3, 0}, {1, 0}, 0.0f, 5e-4f},
      {"corner, second segment", Corner(), {12, 4}, {10, 4}, 0.7f, 1e-4f},
  };
  for (const Case& c : cases) {
    // Both settings are held to the same tolerance, so the lower one may not give a visibly
    // coarser answer.
    for (int accuracy : {10, 100}) {
      auto n = c.spline.NearestPoint(c.query, accuracy);
      EXPECT_NEAR(n.point.x, c.point.x, c.tol) << c.name << " @" << accuracy;
      EXPECT_NEAR(n.point.y, c.point.y, c.tol) << c.name << " @" << accuracy;
      EXPECT_NEAR(n.t, c.t, c.tol * 2) << c.name << " @" << accuracy;
      EXPECT_NEAR(n.distance, Vec2::Distance(c.query, c.point), c.tol * 2) << c.name;
    }
  }
}

TEST(BezierSplineTest, EvaluateTangentAndArcLength) {
  BezierSpline q = QuarterCircle();
  EXPECT_NEAR(q.Length(), engine::kPi / 2, 1e-3f);
  const Vec2 mid = q.Evaluate(0.5f);
  EXPECT_NEAR(mid.Length(), 1.0f, 3e-4f);
  const Vec2 tan = q.Tangent(0.5f);
  EXPECT_NEAR(tan.x, -std::sqrt(0.5f), 1e-4f);  // perpendicular to the radius
  EXPECT_NEAR(tan.y, std::sqrt(0.5f), 1e-4f);

  BezierSpline c = Corner();
  EXPECT_NEAR(c.Length(), 20.0f, 1e-3f);
  // The first leg uses up 10 of the 15, leaving 5 of the second leg's 10: (1 + 0.5) / 2 = 0.75.
  EXPECT_NEAR(c.ParameterAtDistance(15), 0.75f, 1e-3f);
  EXPECT_NEAR(c.DistanceAtParameter(0.25f), 5.0f, 1e-3f);
  EXPECT_EQ(c.Evaluate(-1), Vec2(0, 0));  // clamped
  EXPECT_EQ(c.Evaluate(2), Vec2(10, 10));
  EXPECT_NEAR(c.Tangent(0.75f).y, 1.0f, 1e-5f);

  // A handle of zero length still gives a direction.
  BezierSpline sharp({{{0, 0}, {}, {}}, {{0, 5}, {}, {}}});
  // With the handles at zero the derivative at the start is zero as well, so the direction has to
  // be found from the rest of the curve, here straight up.
  EXPECT_NEAR(sharp.Tangent(0).y, 1.0f, 1e-4f);
}

TEST(BezierSplineTest, TransformedIsTheSameCurveMoved) {
  // The arguments are the new origin and the images of the two axes, so (x, y) goes to (5 + 2x, 5
  // + 2y): an arc of radius 2 about (5, 5).
  BezierSpline q = QuarterCircle().Transformed({5, 5}, {2, 0}, {0, 2});  // scale 2, then move
  EXPECT_NEAR(q.Length(), engine::kPi, 2e-3f);
  auto n = q.NearestPoint({9, 9}, 100);
  EXPECT_NEAR(n.t, 0.5f, 1e-3f);
}

TEST(BezierSplineTest, DataFormAndItsErrors) {
  auto ok = BezierSpline::FromJson(
      R"({"closed": false, "points": [{"position": [0, 0], "out": [1, 0]}, {"position": [3, 0], "in": [-1, 0]}]})");
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->SegmentCount(), 1);
  // Handles are kept relative to their point; the absolute position would be (2, 0).
  EXPECT_EQ(ok->points()[1].handleIn, Vec2(-1, 0));

  struct Bad {
    const char* text;
    const char* why;
  };
  // Each message has to name the member at fault. The "closed" row has too few points as well, yet
  // must still mention closed. 1e39 is valid JSON and fits a double, but the largest float is
  // about 3.4e38.
  const Bad bad[] = {
      {"", "malformed JSON"},
      {"[1, 2]", "expected a JSON object"},
      {R"({"points": [{"position": [0, 0]}]})", "at least two points"},
      {R"({"points": [{"position": [0, 0]}, {"position": [1]}]})", "points[1].position"},
      {R"({"points": [{"position": [0, 0], "out": "x"}, {"position": [1, 1]}]})", "points[0].out"},
      {R"({"closed": 1, "points": []})", "closed: expected true or false"},
      {R"({"points": [{"position": [0, 0]}, {"position": [1e39, 1]}]})",
       "points[1].position[0]: the number 1e+39 is beyond float range"},
  };
  for (const Bad& b : bad) {
    std::string why;
    EXPECT_FALSE(BezierSpline::FromJson(b.text, &why).has_value()) << b.text;
    EXPECT_NE(why.find(b.why), std::string::npos) << b.text << " gave: " << why;
  }
}

}  // namespace
}  // namespace enginetest
