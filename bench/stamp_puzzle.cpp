// One frame of the stamp puzzle at its busiest: the 4 x 3 picture under a pointer sweeping
// across it (hover changes on every few frames) while a swap runs. No platform, so this is the
// game's logic without drawing.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/minigame_bench.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "src/minigames/stamp_puzzle/puzzle_stamp.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_cursor_behaviour.h"

namespace {

using namespace engine;
namespace sp = fennow::Minigames::Stamps;

void BM_StampPuzzleSweepFrame(benchmark::State& state) {
  std::unique_ptr<Engine> owner = minigame_bench::MakeEngine(state, "stamps");
  if (!owner) return;
  Engine& engine = *owner;
  auto* look = GameObject::Create("StampTemplate");
  look->layer = Layers::FromName("Stamp");
  look->AddComponent<SpriteRenderer>();
  look->AddComponent<BoxCollider2D>()->isTrigger = true;
  look->AddComponent<sp::PuzzleStamp>();
  look->SetActive(false);
  auto* pictureGo = GameObject::Create("Picture");
  pictureGo->SetActive(false);
  auto* picture = pictureGo->AddComponent<sp::StampPuzzle>();
  picture->stampTemplate.object = look;
  picture->puzzleWidth = 4;
  auto sprite = SpriteCache::Load("sprites/ui/menu_row.svg");
  for (int i = 0; i < 12; ++i) picture->puzzleSprites.push_back(sprite);
  pictureGo->SetActive(true);

  GameObject* cursorGo = minigame_bench::MakeCursor();
  auto* cursor = cursorGo->AddComponent<sp::StampPuzzleCursorBehaviour>();
  engine.RunFrames(3);
  cursor->GiveCurrentPuzzle(picture);
  int frame = 0;
  for (auto _ : state) {
    float a = static_cast<float>(frame) * 0.03f;
    engine.input().InjectMouseMove({640 + 300 * std::cos(a), 360 + 200 * std::sin(a)});
    // Every half second a swap of the first two stamps runs its tweens.
    if (frame % 30 == 0) picture->instantiatedStamps[0]->SwapWithPiece(picture->instantiatedStamps[1], 0.5f);
    ++frame;
    engine.RunFrame();
  }
  state.counters["stamps"] = static_cast<double>(picture->instantiatedStamps.size());
}
BENCHMARK(BM_StampPuzzleSweepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
