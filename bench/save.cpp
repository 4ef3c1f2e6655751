// SetFlag with a 200-flag schema: the store, the event, the whole file written to a temporary
// file and renamed over the save, with and without flushing it to the disk first.
//
// The data folder is a fresh folder under $FENNOW_BENCH_DIR (default: the working folder), so
// the figure is for the disk the game would write to, not a memory file system.
//
//   build/ci/bench/bench_save --benchmark_repetitions=10 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "src/core/save_manager.h"

namespace {

using fennow::GameManagement::SaveSystem::SaveManager;

struct Setup {
  std::unique_ptr<engine::Engine> engine;
  SaveManager* save = nullptr;
  std::string dir;
  std::vector<std::string> names;

  explicit Setup(bool sync) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::EngineConfig config;
    config.headless = true;
    engine = std::make_unique<engine::Engine>(config);
    const char* base = std::getenv("FENNOW_BENCH_DIR");
    dir = (std::filesystem::path(base && *base ? base : ".") / ("fennow_bench_save_" + std::to_string(::getpid())))
              .string();
    engine::Files::SetDataDir(dir);
    save = engine::GameObject::Create("GameManager")->AddComponent<SaveManager>();
    // 190 story flags (the real ones and then some) and 10 locations.
    for (int i = 0; i < 190; ++i) {
      names.push_back("storyFlagNumber" + std::to_string(i));
      save->flags.Add(names.back(), i % 3);
    }
    for (int i = 0; i < 10; ++i) save->locations.Add("Location" + std::to_string(i), i % 2);
    save->lastScene = "FennowHouse";
    save->syncWrites = sync;
    save->OnFlagChange.Subscribe([](const std::string&) {});
    save->SaveGame();
  }
  ~Setup() {
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void SetFlag(benchmark::State& state, bool sync) {
  Setup s(sync);
  std::size_t i = 0;
  for (auto _ : state) {
    s.save->SetFlag(s.names[i % s.names.size()], static_cast<int>(i & 3), true);
    ++i;
  }
  state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(SaveManager::SavePath()));
}

void BM_SetFlag_Fsync(benchmark::State& state) { SetFlag(state, true); }
void BM_SetFlag_NoFsync(benchmark::State& state) { SetFlag(state, false); }

BENCHMARK(BM_SetFlag_Fsync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetFlag_NoFsync)->Unit(benchmark::kMicrosecond);

}  // namespace
