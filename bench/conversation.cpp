// Conversations in the conversation test scene, without drawing: one frame while a line is being
// typed into the speech bubble (typewriter, typing sounds, the bubble's tweens), and one Confirm
// that runs a chain of sentences that advance at once (flags saved, triggers, sounds) up to the
// next line.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/game.h"

namespace {

using namespace engine;
using fennow::Dialogue::DialogueManager;
using fennow::Dialogue::Sentence;

struct SceneRun {
  SceneRun() {
    Log::SetConsoleLevel(LogLevel::Error);
    Files::SetAssetRoot(FENNOW_ASSETS_DIR);
    data = (std::filesystem::temp_directory_path() / "fennow_bench_conversation").string();
    std::filesystem::create_directories(data);
    Files::SetDataDir(data);
    EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = 1.0f / 60.0f;
    engine = std::make_unique<Engine>(config);
    fennow::RegisterGameTypes();
    ok = engine->scenes().LoadScene("ConversationTest");
    engine->RunFrames(3);
    if (auto* gm = fennow::GameManagement::GameManager::Instance()) gm->SaveManager->syncWrites = false;
  }
  std::string data;
  std::unique_ptr<Engine> engine;
  bool ok = false;
};

void BM_FrameWhileTyping(benchmark::State& state) {
  SceneRun run;
  if (!run.ok) return state.SkipWithError("ConversationTest did not load");
  DialogueManager* manager = DialogueManager::Instance();
  const std::string line = "今天的风轻轻的，茶也香香的，我们慢慢地走回家吧。";
  // A very long line at the default delay keeps the typewriter busy for the whole measurement.
  std::string longLine;
  for (int i = 0; i < 400; ++i) longLine += line;
  manager->StartDialogue({Sentence("text", longLine, "")}, 0.03f, {0, 150, 0}, {}, nullptr, "Mira", "bench");
  run.engine->RunFrames(30);
  for (auto _ : state) run.engine->RunFrame();
}
BENCHMARK(BM_FrameWhileTyping)->Unit(benchmark::kMicrosecond);

void BM_ConfirmThroughAChain(benchmark::State& state) {
  SceneRun run;
  if (!run.ok) return state.SkipWithError("ConversationTest did not load");
  DialogueManager* manager = DialogueManager::Instance();
  const int chain = static_cast<int>(state.range(0));
  std::vector<Sentence> lines{Sentence("text", "开始。", "")};
  for (int i = 0; i < chain; ++i) lines.emplace_back("flag", "placeholderDone", "value=" + std::to_string(i % 2));
  lines.emplace_back("text", "结束。", "");
  for (auto _ : state) {
    state.PauseTiming();
    manager->StartDialogue(lines, 0.001f, {0, 150, 0}, {}, nullptr, "", "bench");
    run.engine->RunFrames(30);
    state.ResumeTiming();
    manager->AdvanceDialogue();  // every flag set (and saved), then the last line starts typing
  }
  state.SetItemsProcessed(state.iterations() * chain);
}
BENCHMARK(BM_ConfirmThroughAChain)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
