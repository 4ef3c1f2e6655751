// Nearest point on a spline at accuracy 100 (the query the hero's floor makes every step).

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/path/bezier_spline.h"

namespace {

using engine::BezierPoint;
using engine::BezierSpline;
using engine::Vec2;

// A rolling floor across a 2000-unit-wide scene, `segments` segments long.
BezierSpline Floor(int segments) {
  std::vector<BezierPoint> pts;
  for (int i = 0; i <= segments; ++i) {
    const float x = -1000.0f + 2000.0f * static_cast<float>(i) / static_cast<float>(segments);
    const float y = (i % 2 ? 80.0f : -60.0f);
    const float h = 2000.0f / static_cast<float>(segments) / 3.0f;
    pts.push_back({{x, y}, {-h, 0}, {h, 0}});
  }
  return BezierSpline(pts);
}

void BM_NearestPointAccuracy100(benchmark::State& state) {
  BezierSpline spline = Floor(static_cast<int>(state.range(0)));
  float x = -900;
  for (auto _ : state) {
    auto n = spline.NearestPoint({x, 40}, 100);
    benchmark::DoNotOptimize(n);
    x = x > 900 ? -900 : x + 7.3f;
  }
}
BENCHMARK(BM_NearestPointAccuracy100)->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_EvaluateAtDistance(benchmark::State& state) {
  BezierSpline spline = Floor(8);
  float d = 0;
  const float len = spline.Length();
  for (auto _ : state) {
    Vec2 p = spline.Evaluate(spline.ParameterAtDistance(d));
    benchmark::DoNotOptimize(p);
    d = d > len ? 0 : d + 3.1f;
  }
}
BENCHMARK(BM_EvaluateAtDistance);

}  // namespace
