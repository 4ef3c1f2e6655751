// Reading the game's data files through the one JSON reader: the largest shipped scene loaded
// whole (read, parse, build, link, wake), and the JSON part of the largest scene, a save and the
// largest text file (dialogue or tea book) beside the JSON library's own tree parse, the way
// the loaders read them before they shared the reader.
//
//   build/ci/bench/bench_data_files --benchmark_counters_tabular=true
//   FENNOW_ASSETS=<another checkout>/assets build/ci/bench/bench_data_files   (its scenes)

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/world.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_manager.h"
#include "src/core/save_file.h"
#include "src/dialogue/dialogue_loader.h"
#include "src/game.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The data folder: FENNOW_ASSETS when set (to time another revision's scenes), else the tree's.
std::string Assets() {
  const char* env = std::getenv("FENNOW_ASSETS");
  return env && *env ? std::string(env) : std::string(FENNOW_ASSETS_DIR);
}

// The largest JSON file in an asset folder.
fs::path Largest(const std::string& folder) {
  fs::path best;
  std::uintmax_t size = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(Assets()) / folder))
    if (e.is_regular_file() && e.path().extension() == ".json" && e.file_size() > size) {
      size = e.file_size();
      best = e.path();
    }
  return best;
}

void BM_LoadLargestScene(benchmark::State& state) {
  LogCapture quiet;
  Files::SetAssetRoot(Assets());
  char dir[] = "/tmp/fennow_bench_XXXXXX";
  Files::SetDataDir(mkdtemp(dir));
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  fennow::RegisterGameTypes();
  const fs::path file = Largest("scenes");
  const std::string scene = file.stem().string();
  for (auto _ : state) {
    // Each load replaces the one before, as a scene change does.
    if (!SceneManager::Get().LoadScene(scene)) state.SkipWithError("the scene did not load");
    SceneManager::Get().FinishPendingSwitch();
  }
  state.SetLabel(scene);
  state.counters["objects"] = static_cast<double>(World::Get().ObjectCount());
  state.counters["file_kB"] = static_cast<double>(fs::file_size(file)) / 1024.0;
  fs::remove_all(Files::DataDir());
}
BENCHMARK(BM_LoadLargestScene)->Unit(benchmark::kMillisecond);

enum class How { Reader, LibraryTree };

void ParseBench(benchmark::State& state, const std::string& text, const JsonLimits& limits) {
  for (auto _ : state) {
    if (static_cast<How>(state.range(0)) == How::Reader) {
      JsonReader in("file");
      benchmark::DoNotOptimize(in.Parse(text, limits));
    } else {
      nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      benchmark::DoNotOptimize(j);
    }
  }
  state.SetLabel(static_cast<How>(state.range(0)) == How::Reader ? "reader" : "library tree");
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseLargestScene(benchmark::State& state) {
  ParseBench(state, *Files::ReadText(Largest("scenes").string()), SceneFile::kLimits);
}
BENCHMARK(BM_ParseLargestScene)->Arg(static_cast<int>(How::Reader))->Arg(static_cast<int>(How::LibraryTree));

void BM_ParseLargestText(benchmark::State& state) {
  ParseBench(state, *Files::ReadText(Largest("Text").string()), JsonLimits{8u * 1024u * 1024u, 16});
}
BENCHMARK(BM_ParseLargestText)->Arg(static_cast<int>(How::Reader))->Arg(static_cast<int>(How::LibraryTree));

// A save of 60 story flags and 10 locations, read whole (the outer record and its four lists).
void BM_ReadSave(benchmark::State& state) {
  using namespace fennow::GameManagement::SaveSystem;
  FlagTable flags, locations;
  for (int i = 0; i < 60; ++i) flags.Add("storyFlag" + std::to_string(i), i % 3);
  for (int i = 0; i < 10; ++i) locations.Add("Location" + std::to_string(i), 1);
  const std::string text = SaveFile(flags, locations, "WestForest", {12.5f, -3.25f}, true).ToJson();
  for (auto _ : state) {
    SaveFile save = SaveFile::FromJson(text, "fennow.save");
    save.LoadVals();
    benchmark::DoNotOptimize(save);
  }
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_ReadSave)->Unit(benchmark::kMicrosecond);

}  // namespace
