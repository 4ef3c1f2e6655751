// One frame of Wren's stall at its busiest: the 6 x 4 grid, six pieces (one carried in circles
// over the grid by the pointer, trailing it), six hint outlines watching the grid. No platform,
// so this is the game's logic without drawing.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/minigame_bench.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "src/minigames/stall/puzzle_grid.h"
#include "src/minigames/stall/stall_hints.h"
#include "src/minigames/stall/stall_piece.h"
#include "src/minigames/stall/stall_piece_picker.h"
#include "src/minigames/stall/stall_space_controller.h"
#include "src/minigames/stall/wren_stall_cursor_behaviour.h"

namespace {

using namespace engine;
namespace st = fennow::Minigames::Stall;

void BM_StallCarriedPieceFrame(benchmark::State& state) {
  // Without an engine there is nothing to measure, so the function leaves before it creates any
  // object.
  std::unique_ptr<Engine> owner = minigame_bench::MakeEngine(state, "stall");
  if (!owner) return;
  Engine& engine = *owner;

  auto* point = GameObject::Create("PointTemplate");
  point->AddComponent<CircleCollider2D>()->isTrigger = true;
  point->AddComponent<st::StallSpaceController>();
  // Both templates are switched off once their components are on. They serve as patterns for the
  // grid and the tray, not as pieces in play.
  point->SetActive(false);
  auto* pieceLook = GameObject::Create("PieceTemplate");
  pieceLook->AddComponent<SpriteRenderer>();
  auto* poly = pieceLook->AddComponent<PolygonCollider2D>();
  poly->isTrigger = true;
  // Eight corners of a T standing on its bar: the bar is 290 wide and 90 high, and the stem, 90
  // wide, rises from its middle to y = 145.
  poly->points = {{-145, -45}, {145, -45}, {145, 45}, {45, 45}, {45, 145}, {-45, 145}, {-45, 45}, {-145, 45}};
  pieceLook->AddComponent<st::StallPiece>();
  pieceLook->SetActive(false);

  auto* stall = GameObject::Create("Stall");
  // The stall stays inactive while its grid, tray and outlines get their fields, and is switched
  // on once, so its components start with everything set.
  stall->SetActive(false);
  stall->transform()->SetPosition({200, 0, 0});
  stall->AddComponent<SpriteRenderer>()->SetSprite(SpriteCache::Load("sprites/ui/menu_row.svg"));
  auto* grid = stall->AddComponent<st::PuzzleGrid>();
  grid->stallSpace.object = point;
  grid->pointScale = 1;
  auto* trayGo = GameObject::Create("Tray", stall->transform());
  auto* tray = trayGo->AddComponent<st::StallPiecePicker>();
  for (int i = 0; i < 6; ++i) {
    ObjectTemplate t;
    t.object = pieceLook;
    tray->pieces.push_back(t);
  }
  tray->initialXPosition = -700;
  tray->xSeparation = 300;
  tray->ySeparation = 300;
  tray->initialYPosition = 250;
  for (int i = 0; i < 6; ++i) {
    auto* outline = GameObject::Create("Outline", stall->transform());
    outline->AddComponent<SpriteRenderer>();
    auto* box = outline->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    box->size = {280, 80};
    outline->AddComponent<st::HintPieceController>();
  }
  stall->SetActive(true);

  GameObject* cursorGo = minigame_bench::MakeCursor();
  auto* cursor = cursorGo->AddComponent<st::WrenStallCursorBehaviour>();
  cursor->stall = stall;
  cursor->piecesController = tray;
  engine.input().InjectMouseMove({640, 360});  // the mouse drives the pointer
  // The pieces are looked for only after these frames; a tray that is still empty ends the run
  // with an error.
  engine.RunFrames(5);
  st::StallPiece* held = tray->instancedPieces.empty() ? nullptr : tray->instancedPieces[0];
  if (!held) {
    state.SkipWithError("no pieces");
    return;
  }
  // The held state is set directly on the cursor, so no click has to be simulated over the piece.
  cursor->currentPiece = held;
  cursor->isHoldingConfirm = true;
  int frame = 0;
  for (auto _ : state) {
    // Each frame turns the angle by 0.05 radians, so one trip round the ellipse takes about 126
    // frames. It starts at (1090, 360).
    float a = static_cast<float>(frame++) * 0.05f;
    engine.input().InjectMouseMove({840 + 250 * std::cos(a), 360 + 150 * std::sin(a)});
    engine.RunFrame();
  }
  // Read after the last frame: 0 means the piece was no longer carried by then, so the time does
  // not stand for a carried piece.
  state.counters["carried"] = cursor->carryingPiece ? 1 : 0;
  state.counters["points_under"] = held->AmmountOfSpaces();
}
BENCHMARK(BM_StallCarriedPieceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
