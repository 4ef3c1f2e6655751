// What recording a session costs: an empty frame with a few inputs, with and without the
// recorder writing it (each frame written and flushed), and reading back an hour of recording.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/recorder.h"
#include "engine/input/script.h"

namespace {

using namespace engine;

void BM_FrameWithInput(benchmark::State& state) {
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  InputSystem& input = engine.input();
  const std::string path = (std::filesystem::temp_directory_path() / "fennow-bench-recording.txt").string();
  Recorder recorder(engine);
  recorder.SetCheckpoint([] { return std::string(R"({"scene":"Bench","flags":{"hasBook":1},"hero":[1.5,2.5]})"); });
  if (state.range(0) == 1) recorder.Start(path, {"Bench", 1, false, {}}, nullptr);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    input.InjectMouseMove({static_cast<float>(frame % 1280), 300.25f});
    input.InjectKey(keys::kRight, frame % 8 < 4);
    input.InjectTouch(1, {640, 360.5f}, frame % 2 == 0);
    engine.RunFrame();
  }
  recorder.Stop();
  std::filesystem::remove(path);
  state.SetLabel(state.range(0) ? "recorded" : "not recorded");
}
BENCHMARK(BM_FrameWithInput)->Arg(0)->Arg(1);

void BM_ReadRecording(benchmark::State& state) {
  // An hour at 60 frames a second: a pointer move and a key in every frame, a checkpoint every 2 s.
  std::string text = "recording 1\nstart scene Bench seed 1\n";
  const int frames = static_cast<int>(state.range(0));
  for (int f = 1; f <= frames; ++f) {
    if (f % 120 == 0)
      text += "checkpoint " + std::to_string(f) +
              R"( {"scene":"Bench","flags":{"hasBook":1},"hero":[1.5,2.5]})"
              "\n";
    text += "pointer move " + std::to_string(f % 1280) + " 300.25\nkey down Right\n";
    text += "frame " + std::to_string(f) + " took 0.0166666675\n";
  }
  text += "end\n";
  for (auto _ : state) {
    ScriptParseResult r = ParseScript(text, "bench.txt");
    benchmark::DoNotOptimize(r.script.steps.size());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
  state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_ReadRecording)->Arg(216000)->Unit(benchmark::kMillisecond);

}  // namespace
