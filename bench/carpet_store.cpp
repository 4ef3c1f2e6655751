// One frame of the carpet store at its busiest: two carpets crossing, the crosshair riding on one, the
// hand reloading at once so a throw (sound, powder, ring, crosshair fade, hit) happens every
// frame, and the powder clouds of the last two seconds still in the air. No platform, so this is
// the game's logic without drawing.

#include <benchmark/benchmark.h>

#include "bench/minigame_bench.h"

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker_with_time.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/minigames/carpet_store/carpet_store_cursor_behaviour.h"
#include "src/minigames/carpet_store/carpet_store_hand.h"
#include "src/minigames/carpet_store/carpet_store_minigame_manager.h"
#include "src/minigames/carpet_store/minigame_carpet.h"

namespace {

using namespace engine;
namespace cs = fennow::Minigames::CarpetStore;

cs::MinigameCarpet* Carpet(cs::CarpetStoreMinigameManager* manager) {
  auto* carrier = GameObject::Create("Carrier");
  carrier->AddComponent<BezierWalkerWithTime>()->travelTime = 6;
  auto* rug = GameObject::Create("Carpet", carrier->transform());
  rug->AddComponent<SpriteRenderer>();
  auto* box = rug->AddComponent<BoxCollider2D>();
  box->isTrigger = true;
  box->size = {300, 160};
  rug->AddComponent<Rigidbody2D>()->bodyType = BodyType::Kinematic;
  GameObject::Create("Pattern", rug->transform())->AddComponent<SpriteRenderer>();
  auto* carpet = carrier->AddComponent<cs::MinigameCarpet>();
  carrier->GetComponent<BezierWalkerWithTime>()->onPathCompleted.AddListener(
      [manager, carpet] { manager->EnqueueCarpet(carpet); });
  return carpet;
}

void BM_CarpetStoreBusyFrame(benchmark::State& state) {
  std::unique_ptr<Engine> owner = minigame_bench::MakeEngine(state, "carpet_store");
  if (!owner) return;
  Engine& engine = *owner;

  auto* storeGo = GameObject::Create("Store");
  storeGo->SetActive(false);
  auto* manager = storeGo->AddComponent<cs::CarpetStoreMinigameManager>();
  // Carpets that never fall, so the frame stays busy for as long as the bench runs.
  manager->carpetsHp = 1 << 30;
  for (int i = 0; i < 4; ++i) {
    auto* path = GameObject::Create("Path")->AddComponent<BezierPath>();
    const float y = -40.0f + 20.0f * static_cast<float>(i);  // close together: both under the crosshair
    path->points = {{{-700, y}, {0, 0}, {200, 60}}, {{700, y}, {-200, 60}, {0, 0}}};
    manager->splines.emplace_back(path);
  }
  for (int i = 0; i < 4; ++i) manager->carpets.emplace_back(Carpet(manager));
  storeGo->SetActive(true);

  GameObject* cursorGo = minigame_bench::MakeCursor();
  cursorGo->GetComponent<fennow::Minigames::CursorMovement>()->cursorMode =
      fennow::Minigames::CursorMovement::kSimulated;
  GameObject::Create("Crosshair", cursorGo->transform())->AddComponent<SpriteRenderer>();
  auto* cursor = cursorGo->AddComponent<cs::CarpetStoreCursorBehaviour>();
  auto* handGo = GameObject::Create("Hand");
  handGo->AddComponent<SpriteRenderer>();
  auto* hand = handGo->AddComponent<cs::CarpetStoreHand>();
  hand->cooldownTime = 0;
  cursor->playerHand = hand;
  auto* powder = GameObject::Create("Powder");
  powder->AddComponent<SpriteRenderer>();
  powder->SetActive(false);
  cursor->particlesTemplate = powder;
  cursor->Awake();

  engine.RunFrames(130);  // the carpets are out on the floor and two seconds of powder in the air
  bool down = false;
  cs::MinigameCarpet* followed = manager->carpets[0].Get();
  for (auto _ : state) {
    // The crosshair rides on a carpet, so every throw has a target and the contacts are full.
    for (auto& carpet : manager->carpets)
      if (carpet->SplineIndex() >= 0) followed = carpet.Get();
    if (GameObject* rug = followed->CarpetChild()) cursorGo->transform()->SetPosition(rug->transform()->position());
    down = !down;
    engine.input().InjectAction("Confirm", down);
    engine.RunFrame();
  }
  state.counters["carpets_touched"] = static_cast<double>(cursor->selectedCarpets.size());
}
BENCHMARK(BM_CarpetStoreBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
