// One frame of a walkable scene: the hero walking back and forth past 10 interactables, with
// the world map and the tea book loaded and closed. No platform, so this is the game's logic
// (input, physics, components, tweens, routines, animators) without drawing.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/scene/scene_manager.h"
#include "src/game.h"
#include "src/world/interaction/map_spot.h"
#include "src/world/player/player_controller.h"
#include "src/world/player/player_movement.h"

namespace {

using namespace engine;

void BM_HeroSceneFrame(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  Files::SetAssetRoot(FENNOW_ASSETS_DIR);
  std::string data = (std::filesystem::temp_directory_path() / "fennow_bench_hero").string();
  std::filesystem::create_directories(data);
  Files::SetDataDir(data);
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  fennow::RegisterGameTypes();
  if (!engine.scenes().LoadScene("HeroTest")) {
    state.SkipWithError("HeroTest did not load");
    return;
  }
  engine.RunFrames(3);
  for (int i = 0; i < 10; ++i) {
    GameObject* post = GameObject::Create("Post" + std::to_string(i));
    post->transform()->SetPosition({-450.0f + 100.0f * static_cast<float>(i), -120, 0});
    auto* trigger = post->AddComponent<BoxCollider2D>();
    trigger->isTrigger = true;
    trigger->size = {60, 80};
    post->AddComponent<fennow::Interaction::MapSpot>();
  }
  engine.RunFrames(2);

  auto* hero = fennow::Player::PlayerController::Instance();
  if (!hero || !hero->PlayerMovement()) {
    state.SkipWithError("no hero in the scene");
    return;
  }
  float topSpeed = 0;
  int frame = 0;
  float dir = 1;
  for (auto _ : state) {
    if (frame++ % 150 == 0) {
      dir = -dir;
      engine.input().InjectAxis("Move Horizontal", dir);
    }
    engine.RunFrame();
    if (hero->PlayerMovement()->Speed() > topSpeed) topSpeed = hero->PlayerMovement()->Speed();
  }
  state.counters["heroTopSpeed"] = topSpeed;  // shows that he really walked
  state.SetItemsProcessed(state.iterations());
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HeroSceneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
