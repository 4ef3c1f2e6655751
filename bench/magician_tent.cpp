// One frame of the magician's tent at its busiest: eight hidden objects and their scroll entries,
// seven found and flashing, the picture panning under a steered pointer that sweeps across the
// last one. No platform, so this is the game's logic without drawing.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/minigame_bench.h"

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/minigames/magician_tent/magician_tent_cursor_behaviour.h"
#include "src/minigames/magician_tent/magician_tent_manager.h"
#include "src/minigames/magician_tent/magician_tent_mobile_version.h"
#include "src/minigames/magician_tent/scroll_object.h"
#include "src/minigames/magician_tent/tent_object.h"

namespace {

using namespace engine;
namespace mt = fennow::Minigames::MagicianTent;

// Builds the tent scene in code, brings it to its busiest state in untimed frames, then times
// single frames under a circling pointer. Hidden objects sit under the picture and scroll entries
// under the scroll, paired by index through targetObject. Clicking a hidden object needs the
// scroll switched on and the pairs linked, so the clicks come after all the building and two
// settling frames.
void BM_MagicianTentBusyFrame(benchmark::State& state) {
  std::unique_ptr<Engine> owner = minigame_bench::MakeEngine(state, "magician_tent");
  if (!owner) return;
  Engine& engine = *owner;

  auto* scrollGo = GameObject::Create("Scroll");
  // The scroll stays inactive while its entries, manager and panning component are added and
  // filled in, and is switched on only once they are complete.
  scrollGo->SetActive(false);
  auto* picture = GameObject::Create("Picture");
  auto* backdrop = GameObject::Create("Backdrop");
  backdrop->AddComponent<SpriteRenderer>();
  std::vector<mt::ScrollObject*> entries;
  for (int i = 0; i < 8; ++i) {
    auto* entry = GameObject::Create("Entry", scrollGo->transform());
    GameObject::Create("Picture", entry->transform())->AddComponent<SpriteRenderer>();
    entries.push_back(entry->AddComponent<mt::ScrollObject>());
  }
  scrollGo->AddComponent<mt::MagicianTentManager>();
  auto* panning = scrollGo->AddComponent<mt::MagicianTentMobileVersion>();
  panning->objectContainer = picture;
  panning->background = backdrop;
  // One rectangle serves both bounds: 1280 by 720, centred on the origin, since -640 + 1280 = 640
  // and -360 + 720 = 360.
  panning->objectBounds = panning->backgroundBounds = {-640, -360, 1280, 720};
  scrollGo->SetActive(true);
  std::vector<mt::TentObject*> hidden;
  for (int i = 0; i < 8; ++i) {
    auto* go = GameObject::Create("Hidden", picture->transform());
    // Objects stand 100 apart in x, from -350 to 350, while y cycles through 0, 40 and 80. With
    // boxes 70 wide, neighbours keep a gap of 30.
    go->transform()->SetLocalPosition({-350.0f + 100.0f * static_cast<float>(i), 40.0f * static_cast<float>(i % 3), 0});
    go->AddComponent<SpriteRenderer>();
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {70, 70};
    auto* object = go->AddComponent<mt::TentObject>();
    object->targetObject = entries[static_cast<std::size_t>(i)];
    object->fadeLoops = 1 << 20;  // they keep flashing for the whole bench
    // The entry has its own loop count, so it needs the same large value to go on flashing beside
    // its object.
    entries[static_cast<std::size_t>(i)]->fadeLoops = 1 << 20;
    hidden.push_back(object);
  }
  GameObject* cursorGo = minigame_bench::MakeCursor();
  // The result of GetComponent is used unchecked, so MakeCursor must return an object that already
  // carries a CursorMovement.
  cursorGo->GetComponent<fennow::Minigames::CursorMovement>()->cursorMode =
      fennow::Minigames::CursorMovement::kSimulated;
  GameObject::Create("Pointer", cursorGo->transform())->AddComponent<SpriteRenderer>();
  cursorGo->AddComponent<mt::MagicianTentCursorBehaviour>()->Awake();
  engine.RunFrames(2);
  // Stops at index 6, leaving the object at x = 350 unfound for the pointer to sweep across.
  for (int i = 0; i < 7; ++i) hidden[static_cast<std::size_t>(i)]->ClickObject();
  engine.RunFrames(5);

  int frame = 0;
  for (auto _ : state) {
    // Cosine and sine of one angle keep the steering at full strength while its direction turns, a
    // full circle taking about 126 frames.
    const float a = static_cast<float>(frame++) * 0.05f;
    engine.input().InjectAxis("Move Horizontal", std::cos(a));
    engine.input().InjectAxis("Move Vertical", std::sin(a));
    engine.RunFrame();
  }
}
BENCHMARK(BM_MagicianTentBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
