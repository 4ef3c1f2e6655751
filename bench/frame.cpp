// One whole headless frame: 2,000 objects with 3 updating components each, 500 running tweens
// and 500 waiting routines, at 1x, 4x and 16x those counts. The cost should grow linearly.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"

// Counts heap allocations, to show that a steady frame makes none. (The compiler cannot tell that
// the replaced new and delete pair up.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
std::atomic<long long> g_allocations{0};

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace engine;

// Three kinds of everyday per-frame work.
class Spinner : public Component {
 public:
  void Update() override {
    angle += 90.0f * Time::DeltaTime();
    if (angle > 360) angle -= 360;
  }
  float angle = 0;
};

class Follower : public Component {
 public:
  void Update() override {
    Vec3 p = transform()->localPosition();
    p.x = mathf::MoveTowards(p.x, target, 2.0f * Time::DeltaTime());
    transform()->SetLocalPosition(p);
    if (p.x == target) target = -target;
  }
  float target = 1;
};

class Timer : public Component {
 public:
  void Update() override {
    left -= Time::DeltaTime();
    if (left <= 0) {
      left += 1;
      ++ticks;
    }
  }
  float left = 1;
  int ticks = 0;
};

// Routines that stay waiting: on a long time, on a predicate and on an endless tween.
class Waiter : public Component {
 public:
  Routine WaitLong() {
    for (;;) co_await WaitForSeconds(1000);
  }
  Routine WaitFlag() {
    co_await WaitUntil([this] { return flag; });
  }
  Routine WaitTween(TweenHandle h) { co_await h; }
  bool flag = false;
};

void BM_Frame(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  const int objects = 2000 * scale, tweens = 500 * scale, routines = 500 * scale;

  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);

  std::vector<GameObject*> all;
  all.reserve(static_cast<std::size_t>(objects));
  for (int i = 0; i < objects; ++i) {
    auto* go = GameObject::Create("Thing");
    go->transform()->SetPosition({static_cast<float>(i % 100), static_cast<float>(i / 100), 0});
    go->AddComponent<Spinner>();
    go->AddComponent<Follower>();
    go->AddComponent<Timer>();
    all.push_back(go);
  }
  std::vector<TweenHandle> endless;
  for (int i = 0; i < tweens; ++i) {
    Transform* t = all[static_cast<std::size_t>(i)]->transform();
    endless.push_back(Tweens::MoveY(t, t->position().y + 1, 0.5f + 0.001f * static_cast<float>(i % 100))
                          .SetEase(Ease::InOutSine)
                          .SetLoops(kInfiniteLoops, LoopType::Yoyo));
  }
  for (int i = 0; i < routines; ++i) {
    auto* w = all[static_cast<std::size_t>(i)]->AddComponent<Waiter>();
    switch (i % 3) {
      case 0: w->StartRoutine(w->WaitLong()); break;
      case 1: w->StartRoutine(w->WaitFlag()); break;
      default: w->StartRoutine(w->WaitTween(endless[static_cast<std::size_t>(i)])); break;
    }
  }
  engine.RunFrames(3);  // Starts done, everything settled

  const long long before = g_allocations.load();
  for (auto _ : state) engine.RunFrame();
  const long long allocations = g_allocations.load() - before;

  state.SetComplexityN(scale);
  state.counters["objects"] = objects;
  state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
  state.counters["routines"] = static_cast<double>(engine.routines().Count());
  state.counters["allocs/frame"] = static_cast<double>(allocations) /
                                   static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_Frame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// The tween pass alone: N endless tweens of transforms (plus a fade and a float each tenth).
void BM_TweenPass(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  std::vector<float> values(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    Transform* t = GameObject::Create("Thing")->transform();
    if (i % 10 == 9) {
      Tweens::Float(&values[static_cast<std::size_t>(i)], 1, 0.7f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
    } else {
      Tweens::Move(t, {1, 2, 0}, 0.5f).SetEase(Ease::OutCubic).SetLoops(kInfiniteLoops, LoopType::Restart);
    }
  }
  TweenManager& tweens = engine.tweens();
  engine.RunFrames(2);
  for (auto _ : state) {
    Time::BeginFrame(1.0f / 60.0f);
    tweens.Update();
  }
  state.SetComplexityN(count);
  state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
}
BENCHMARK(BM_TweenPass)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

// Destroying N root objects that each run a routine, all in one frame (a scene's worth going
// at once). Each destroy should cost the same however many go with it.
void BM_DestroyAll(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  std::vector<GameObject*> all(static_cast<std::size_t>(count));
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < count; ++i) {
      auto* go = GameObject::Create("Thing");
      auto* w = go->AddComponent<Waiter>();
      w->StartRoutine(w->WaitLong());
      all[static_cast<std::size_t>(i)] = go;
    }
    engine.RunFrame();
    state.ResumeTiming();
    for (GameObject* go : all) Destroy(go);
    engine.RunFrame();
  }
  state.SetComplexityN(count);
}
// N routines whose waits end in the same frame (a crowd told to walk on at once).
void BM_RoutinesEndTogether(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  auto* w = GameObject::Create("Crowd")->AddComponent<Waiter>();
  for (auto _ : state) {
    state.PauseTiming();
    w->flag = false;
    for (int i = 0; i < count; ++i) w->StartRoutine(w->WaitFlag());
    engine.RunFrame();
    w->flag = true;
    state.ResumeTiming();
    engine.RunFrame();
  }
  state.SetComplexityN(count);
}
BENCHMARK(BM_RoutinesEndTogether)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_DestroyAll)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace
