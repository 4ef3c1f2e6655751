// Loading a scene of 2,000 objects from JSON: read and parse the file, build every component
// with its fields, link the references, create the objects and wake them (Awake, OnEnable).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/world.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_manager.h"

namespace {

using namespace engine;

// Holds one member of each of six kinds (number, text, vector, colour, object reference, list), so
// a load goes through a different conversion for each. The field names in MakeScene's JSON have to
// match those registered in BM_LoadScene.
class Prop : public Component {
 public:
  float weight = 0;
  std::string label;
  Vec3 offset;
  Color tint;
  Ref<GameObject> anchor;
  std::vector<int> steps;
};

// objects roots of 4 objects each: a root with three children, every one with two components.
std::string MakeScene(int objects) {
  std::string s = R"({"objects": [)";
  // Integer division, so the count should be a multiple of 4: 500 gives 125 roots and 375
  // children, while 502 would also give 500 objects and fail the count check in BM_LoadScene.
  for (int i = 0; i < objects / 4; ++i) {
    if (i) s += ",";
    const std::string n = "Prop" + std::to_string(i);
    // Every component of a group names its root n as the anchor, so each reference has to be
    // looked up by name. k varies the values: 3 gives weight 1.500000 and label "prop 3".
    auto comps = [&](int k) {
      return R"([{"type": "Prop", "fields": {"weight": )" + std::to_string(k * 0.5) + R"(, "label": "prop )" +
             std::to_string(k) + R"(", "offset": [1, 2, 3], "tint": "#FFCC88", "anchor": ")" + n +
             R"(", "steps": [1, 2, 3, 4]}}, {"type": "SmokeSpinner", "fields": {"degreesPerSecond": 90, "laps": 2}}])";
    };
    s += R"({"name": ")" + n + R"(", "position": [)" + std::to_string(i) + R"(, 0], "components": )" + comps(i) +
         R"(, "children": [)";
    for (int c = 0; c < 3; ++c) {
      if (c) s += ",";
      s += R"({"name": "Part)" + std::to_string(c) + R"(", "position": [0, )" + std::to_string(c) +
           R"(], "scale": 0.5, "components": )" + comps(c) + "}";
    }
    s += "]}";
  }
  return s + "]}";
}

void BM_LoadScene(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  // The type has to be known under the name "Prop" before the scene is loaded, because the JSON
  // refers to it only by that name.
  Registry()
      .Type<Prop>("Prop")
      .Field("weight", &Prop::weight)
      .Field("label", &Prop::label)
      .Field("offset", &Prop::offset)
      .Field("tint", &Prop::tint)
      .Field("anchor", &Prop::anchor)
      .Field("steps", &Prop::steps);
  // The asset root is shared by the whole process, so it is kept here and put back at the end for
  // the benchmarks that run later.
  const std::string saved = Files::AssetRoot();
  // The process id keeps two runs at the same time out of each other's folder.
  const auto root = std::filesystem::temp_directory_path() / ("fennow-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "scenes");
  Files::SetAssetRoot(root.string());
  const std::string text = MakeScene(objects);
  Files::WriteAtomic((root / "scenes" / "Big.json").string(), text, false);
  Files::WriteAtomic((root / "scenes" / "Empty.json").string(), R"({"objects": []})", false);

  LogCapture quiet;
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  // Objects that exist before any scene is loaded are taken off the count below.
  const std::size_t before = World::Get().ObjectCount();
  std::size_t loaded = 0;
  for (auto _ : state) {
    SceneManager::Get().LoadScene("Big");
    SceneManager::Get().FinishPendingSwitch();
    // Counting and the switch to Empty stay outside the timing. Without that switch, the next
    // timed load would also pay for clearing away the big scene.
    state.PauseTiming();
    loaded = World::Get().ObjectCount() - before;
    SceneManager::Get().LoadScene("Empty");
    SceneManager::Get().FinishPendingSwitch();
    state.ResumeTiming();
  }
  // A load that fails could look very fast, so a wrong count from the last pass turns the result
  // into an error.
  if (loaded != static_cast<std::size_t>(objects)) {
    std::fprintf(stderr, "loaded %zu before %zu\n", loaded, before);
    state.SkipWithError("the scene did not load");
  }
  state.counters["objects"] = static_cast<double>(loaded);
  state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
  Files::SetAssetRoot(saved);
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadScene)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

// The JSON part alone: reading the text into a document.
void BM_ParseSceneText(benchmark::State& state) {
  // The text is built once, before the loop, so only the parsing is timed.
  const std::string text = MakeScene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string error;
    auto file = SceneFile::Parse(text, "Big.json", &error);
    benchmark::DoNotOptimize(file);
  }
}
BENCHMARK(BM_ParseSceneText)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
