// One fixed physics step with 200 trigger zones and one body walking through them.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace {

using namespace engine;

// Tallies the trigger callbacks that reach its object: enter, stay and exit each add one, so a
// zone crossed over several steps counts several times.
class Counter : public Component {
 public:
  int hits = 0;
  void OnTriggerEnter2D(Collider2D&) override { ++hits; }
  void OnTriggerStay2D(Collider2D&) override { ++hits; }
  void OnTriggerExit2D(Collider2D&) override { ++hits; }
};

void BM_PhysicsStep200Triggers(benchmark::State& state) {
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 0.02f;
  Engine engine(config);
  // 20 x 10 zones, 1.5 units wide, 2 units apart: the body overlaps one to four at a time.
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) {
      auto* go = GameObject::Create("Zone");
      go->transform()->SetPosition({x * 2.0f, y * 2.0f, 0});
      auto* box = go->AddComponent<BoxCollider2D>();
      box->size = {1.5f, 1.5f};
      box->isTrigger = true;
      // Zones count as well, giving callbacks a receiver on both sides of a contact; only the
      // hero's tally is reported.
      go->AddComponent<Counter>();
    }
  }
  auto* hero = GameObject::Create("Hero");
  hero->transform()->SetPosition({0, 9, 0});
  auto* body = hero->AddComponent<Rigidbody2D>();
  // Without gravity the velocity alone sets the path: 0.8 units across and 0.06 up per 0.02 step.
  body->gravityScale = 0;
  body->velocity = {40, 3};
  hero->AddComponent<CircleCollider2D>()->radius = 0.6f;
  auto* counter = hero->AddComponent<Counter>();

  PhysicsWorld& physics = *PhysicsWorld::Current();
  // Runs one step before the timed loop, so any first-step work stays out of the figure.
  physics.Step(0.02f);
  int step = 0;
  for (auto _ : state) {
    physics.Step(0.02f);
    if (++step % 50 == 0) {  // back to the left edge every 40 units
      hero->transform()->SetPosition({0, 9, 0});
      // Fifty steps shift y by 3, so laps alternate between rising from 9 to about 12 and sinking
      // to about 6, within the rows at 0 to 18.
      body->velocity.y = -body->velocity.y;
    }
  }
  benchmark::DoNotOptimize(counter->hits);
  state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
  // The added 1 is the untimed step, whose callbacks are in hits too.
  state.counters["hits/step"] = static_cast<double>(counter->hits) / static_cast<double>(step + 1);
}
BENCHMARK(BM_PhysicsStep200Triggers)->Unit(benchmark::kMicrosecond);

}  // namespace
