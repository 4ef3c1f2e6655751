// One frame of the gears minigame while a gear is held and dragged in circles over the board:
// the cursor, the trailing move, the trigger contacts with points and gears and the conflict
// checks. No platform, so this is the game's logic without drawing.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "src/game.h"
#include "src/minigames/common/simulated_cursos_manager.h"
#include "src/minigames/gears/gear_behaviour.h"
#include "src/minigames/gears/gears_minigame_manager.h"

namespace {

using namespace engine;

void BM_GearsHeldGearFrame(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  Files::SetAssetRoot(FENNOW_ASSETS_DIR);
  std::string data = (std::filesystem::temp_directory_path() / "fennow_bench_gears").string();
  std::filesystem::create_directories(data);
  Files::SetDataDir(data);
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  fennow::RegisterGameTypes();
  if (!engine.scenes().LoadScene("GearsMinigame")) {
    state.SkipWithError("GearsMinigame did not load");
    return;
  }
  engine.RunFrames(80);
  engine.input().InjectAction("Confirm", true);
  engine.RunFrame();
  engine.input().InjectAction("Confirm", false);
  engine.RunFrames(60);
  auto* cursors = World::Get().FindObjectOfType<fennow::Minigames::SimulatedCursosManager>();
  GameObject* gearObject = World::Get().Find("Minigame/Board/GearLarge");
  auto* gear = gearObject ? gearObject->GetComponent<fennow::Minigames::Gears::GearBehaviour>() : nullptr;
  if (!cursors || !gear) {
    state.SkipWithError("the board is not there");
    return;
  }
  cursors->toggleCursorAvailability(true);
  engine.input().InjectMouseMove({640, 360});
  engine.RunFrames(3);
  gear->Select();
  int frame = 0;
  for (auto _ : state) {
    float a = static_cast<float>(frame++) * 0.05f;
    engine.input().InjectMouseMove({640 + 300 * std::cos(a), 360 + 200 * std::sin(a)});
    engine.RunFrame();
  }
  state.counters["held"] = gear->isSelected() ? 1 : 0;
  state.counters["gear_x"] = gear->transform()->position().x;
}
BENCHMARK(BM_GearsHeldGearFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
