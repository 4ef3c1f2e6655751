// The input layer's share of a frame: latching the devices and evaluating every action of the
// game's bindings (keyboard, one pad, the on-screen controller with its feed), and reading a
// long input script.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/input/script.h"

namespace {

using namespace engine;

// Times two input costs apart: turning device state into action values, and parsing script text.
// The first benchmark changes a key, a pad axis and a software controller as it runs, so the
// actions see moving input; the second parses one prepared text again and again.
void BM_InputLatchAndActions(benchmark::State& state) {
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60.0f;
  Engine engine(config);
  InputSystem& input = engine.input();
  input.LoadBindings(FENNOW_ASSETS_DIR "/input/bindings.json");
  input.gamepads().Connect(1, "bench pad");
  SoftwareController* pad = input.actions().GetPlayer(0)->GetSoftwareController(0);
  float x = 0;
  input.actions().inputSourceUpdate.Subscribe([&] {
    // The test comes before the step, so x may pass 1 by up to 0.01 before it wraps to -1; a sweep
    // takes about 200 calls.
    x = x > 1 ? -1 : x + 0.01f;
    pad->SetAxis("JoystickX", x);
    pad->SetButton("Confirm", x > 0);
  });
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Eight-frame cycle: remainders 0 to 3 hold the key, 4 to 7 release it.
    input.InjectKey(keys::kRight, frame % 8 < 4);
    input.gamepads().SetAxis(1, GamepadAxis::LeftX, x);
    // Latch has to follow the injections and precede UpdateActions, or the actions would miss this
    // frame's input.
    input.Latch();
    input.UpdateActions();
    benchmark::DoNotOptimize(input.actions().GetPlayer(0)->GetAxisRaw("Move Horizontal"));
  }
}
BENCHMARK(BM_InputLatchAndActions);

void BM_ParseScript(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < state.range(0); ++i) {
    text += "press Confirm\nwait 3 frames\n";
    text += "drag touch 100 200 300 400 over 0.5 s\n";
    text += "axis \"Move Horizontal\" -0.5 for 10 frames\n";
    text += "wait until scene is WestForest timeout 5 s\n";
  }
  for (auto _ : state) {
    ScriptParseResult r = ParseScript(text, "bench.txt");
    benchmark::DoNotOptimize(r.script.steps.size());
  }
  // Five is the number of script lines added per pass above, so Arg(200) counts 1000 items per
  // parse; change both together.
  state.SetItemsProcessed(state.iterations() * state.range(0) * 5);
}
BENCHMARK(BM_ParseScript)->Arg(200);

}  // namespace
