// The costs of the front door: one SDK reply through the receiver to its callback, a frame of the
// main menu with its options window while nothing is pressed, and one touch's pointer hit there.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/world.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/pointer_router.h"
#include "src/game.h"
#include "src/platform/native_bridge.h"
#include "src/platform/nimb_sdk_callback.h"
#include "src/platform/nimb_sdk_interface_android.h"
#include "src/platform/nimb_sdk_manager.h"

namespace {

class SilentBridge : public fennow::NimbSDK::NativeBridge {
 public:
  void ReciveMessageFromZandor(int, const std::string&) override {}
  bool CallBool(const std::string&) override { return true; }
  int CallInt(const std::string&) override { return 0; }
};

std::unique_ptr<engine::Engine> MakeEngine() {
  engine::Files::SetAssetRoot(FENNOW_ASSETS_DIR);
  char dir[] = "/tmp/fennow_bench_XXXXXX";
  engine::Files::SetDataDir(mkdtemp(dir));
  engine::EngineConfig config;
  config.fixedFrameTime = 1.0f / 60.0f;
  config.headless = true;
  auto e = std::make_unique<engine::Engine>(config);
  fennow::RegisterGameTypes();
  return e;
}

void BM_AdReplyToCallback(benchmark::State& state) {
  engine::LogCapture quiet;
  auto e = MakeEngine();
  using namespace fennow::NimbSDK;
  NimbSDKManager::SetInterface(std::make_unique<NimbSDKInterfaceAndroid>(std::make_shared<SilentBridge>()));
  int shown = 0;
  AdCallbacks cb;
  cb.onAdShow = [&] { ++shown; };
  NimbSDKManager::Instance()->ShowSplash(cb);
  const std::string reply =
      R"({"type":14,"msg":"{\"adCode\":\"a1\",\"adSource\":\"2\",\"adType\":\"1\",\"adStatus\":\"503\"}"})";
  NimbSDKCallback* receiver = NimbSDKCallback::InitCallback();
  for (auto _ : state) receiver->recieveMessageFromAndroid(reply);
  benchmark::DoNotOptimize(shown);
  NimbSDKManager::SetInterface(nullptr);
}
BENCHMARK(BM_AdReplyToCallback);

void BM_IdleMainMenuFrame(benchmark::State& state) {
  engine::LogCapture quiet;
  auto e = MakeEngine();
  engine::SceneManager::Get().LoadScene("MainMenu");
  e->RunFrames(120);
  for (auto _ : state) e->RunFrame();
}
BENCHMARK(BM_IdleMainMenuFrame);

// What one touch costs the pointer routing on the main menu: the closed options window's rows
// and the closed prompts are looked through, then the world's colliders ranked by the draw list.
void BM_MainMenuTouchHit(benchmark::State& state) {
  engine::LogCapture quiet;
  auto e = MakeEngine();
  engine::Graphics::SetScreenSize(1280, 720);
  engine::SceneManager::Get().LoadScene("MainMenu");
  e->RunFrames(120);
  engine::Vec2 at;
  engine::PointerRouter::ScreenPointOf(e->world().Find("Menu/Column/Items/List/OptionsItem"), &at);
  engine::GameObject* hit = nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(hit = engine::PointerRouter::Hit(at));
  if (!hit) state.SkipWithError("the touch hit nothing");
}
BENCHMARK(BM_MainMenuTouchHit);

}  // namespace
