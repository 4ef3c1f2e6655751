// One frame of the coffee cart at its busiest: four customers seated on their paths, four more
// walking in, the hero walking through them with a cup, the draw order sorted every frame. No
// platform, so this is the game's logic without drawing.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/minigame_bench.h"

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/minigames/coffee_cart/coffee_cart.h"
#include "src/minigames/coffee_cart/coffee_cart_minigame_manager.h"
#include "src/minigames/coffee_cart/coffee_customer.h"
#include "src/minigames/coffee_cart/coffee_minigame_player_controller.h"
#include "src/minigames/coffee_cart/direction8_movement.h"

namespace {

using namespace engine;
namespace cc = fennow::Minigames::CoffeeCart;

// Builds a coffee cart scene in code and times one engine frame of it. Customer puts together a
// sprite with a child cup, a trigger box and a walker, and assigns the path last, once the walker
// has its speed. The benchmark links hero, cart, manager and paths by pointer before the first
// frame runs, then steers the hero through injected axes, one frame per iteration.
GameObject* Customer(BezierPath* path, float speed) {
  auto* go = GameObject::Create("Customer");
  go->AddComponent<SpriteRenderer>();
  GameObject::Create("Cup", go->transform())->AddComponent<SpriteRenderer>();
  auto* box = go->AddComponent<BoxCollider2D>();
  box->isTrigger = true;
  box->size = {60, 100};
  auto* walker = go->AddComponent<BezierWalker>();
  walker->speed = speed;
  auto* c = go->AddComponent<cc::CoffeeCustomer>();
  c->AssignSpline(path, 0);
  return go;
}

void BM_CoffeeCartBusyFrame(benchmark::State& state) {
  std::unique_ptr<Engine> owner = minigame_bench::MakeEngine(state, "coffee");
  if (!owner) return;
  Engine& engine = *owner;

  auto* heroGo = GameObject::Create("Hero");
  heroGo->AddComponent<SpriteRenderer>();
  heroGo->AddComponent<BoxCollider2D>()->size = {60, 90};
  heroGo->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  heroGo->AddComponent<cc::Direction8Movement>()->objectSpeed = 240;
  auto* hero = heroGo->AddComponent<cc::CoffeeMinigamePlayerController>();
  auto* cartGo = GameObject::Create("Cart");
  auto* cartBox = cartGo->AddComponent<BoxCollider2D>();
  cartBox->isTrigger = true;
  cartBox->size = {200, 120};
  // The stand lives on the cart's own object, so the cart has to exist before the hero can be
  // given it.
  hero->CoffeeStand = cartGo->AddComponent<cc::CoffeeCart>();
  hero->hasCoffee = true;

  auto* managerGo = GameObject::Create("Manager");
  auto* manager = managerGo->AddComponent<cc::CoffeeCartMinigameManager>();
  manager->player = hero;
  for (int i = 0; i < 8; ++i) {
    auto* pathGo = GameObject::Create("Path");
    auto* path = pathGo->AddComponent<BezierPath>();
    float y = -250.0f + 60.0f * static_cast<float>(i);
    // Paths start at x = 660 and finish at x = -200 with y raised by 40. Rows are 60 apart: i = 0
    // runs from y = -250 to -210, i = 7 from 170 to 210.
    path->points = {{{660, y}, {-100, 0}, {-100, 0}}, {{-200, y + 40}, {100, 0}, {-100, 0}}};
    manager->splines.emplace_back(path);
    // Half of them are seated already, half are still walking in.
    Customer(path, i < 4 ? 1e6f : 30.0f);
  }
  // Start-up work and the fast walkers' trip happen in these untimed frames, so they stay out of
  // the result.
  engine.RunFrames(5);
  int frame = 0;
  for (auto _ : state) {
    // At 0.05 radians a frame the stick turns full circle in about 126 frames: (1, 0) at frame 0,
    // nearly (0, 1) at frame 31.
    float a = static_cast<float>(frame++) * 0.05f;
    engine.input().InjectAxis("Move Horizontal", std::cos(a));
    engine.input().InjectAxis("Move Vertical", std::sin(a));
    engine.RunFrame();
  }
  // Read after the loop, so it reports the customers found at the end of the run, to compare with
  // the eight made above.
  state.counters["customers"] = static_cast<double>(World::Get().FindObjectsOfType<cc::CoffeeCustomer>().size());
}
BENCHMARK(BM_CoffeeCartBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
