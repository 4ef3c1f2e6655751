// A real scene in the software window, frame after frame: the game's logic and the drawing the
// window does (only what changed), beside drawing every frame whole and beside the floor, one
// full-screen copy of the same picture. And the longest frame of a scene change, the rasterising
// of the new scene's art included.
//
//   build/ci/bench/bench_real_scene --benchmark_counters_tabular=true
//
// cpu per iteration is one frame (logic and drawing); "drawn" is the share of the screen's
// pixels drawn per frame.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/scene_manager.h"
#include "src/game.h"

namespace {

using namespace engine;

constexpr int kW = 1280, kH = 720;

enum class Drawing { Window, Whole, Floor };

// A headless engine drawing into a software renderer whose picture stays, like the window's.
struct RealScene {
  LogCapture quiet;
  std::unique_ptr<Engine> engine;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;

  // realTime: frames measure their own time, as in a player's window (the scene switch then
  // waits for the new scene's art without holding a frame).
  explicit RealScene(const std::string& scene, bool realTime = false) {
    Files::SetAssetRoot(FENNOW_ASSETS_DIR);
    char dir[] = "/tmp/fennow_bench_XXXXXX";
    Files::SetDataDir(mkdtemp(dir));
    EngineConfig config;
    config.fixedFrameTime = realTime ? 0.0f : 1.0f / 60.0f;
    config.headless = true;
    engine = std::make_unique<Engine>(config);
    fennow::RegisterGameTypes();
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    Graphics::SetRenderer(renderer);
    Graphics::SetScreenSize(kW, kH);
    SceneManager::Get().LoadScene(scene);
    // Past the curtain's fade-in and the first rasterising: a player standing still.
    for (int i = 0; i < 150; ++i) Frame(Drawing::Whole);
  }
  ~RealScene() {
    engine.reset();
    Graphics::SetRenderer(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SpriteCache::Clear();
  }
  // One frame of logic and its drawing; returns the pixels drawn.
  long Frame(Drawing how) {
    engine->RunFrame();
    long pixels = static_cast<long>(kW) * kH;
    if (how == Drawing::Whole) {
      Graphics::RenderFrame();
    } else if (const std::vector<Rect>* rects = Graphics::RenderChanged()) {
      pixels = 0;
      for (const Rect& r : *rects) pixels += static_cast<long>(r.width * r.height);
    }
    SDL_RenderFlush(renderer);
    return pixels;
  }
};

void BM_SceneFrame(benchmark::State& state, const char* scene, Drawing how) {
  RealScene s(scene);
  double pixels = 0;
  if (how == Drawing::Floor) {
    // The same picture as one texture, copied over the whole screen each frame.
    SDL_Texture* picture = SDL_CreateTextureFromSurface(s.renderer, s.surface);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
      SDL_RenderCopy(s.renderer, picture, nullptr, nullptr);
      SDL_RenderFlush(s.renderer);
      pixels += static_cast<double>(kW) * kH;
    }
    SDL_DestroyTexture(picture);
  } else {
    for (auto _ : state) pixels += static_cast<double>(s.Frame(how));
  }
  state.counters["drawn"] = pixels / static_cast<double>(state.iterations()) / (static_cast<double>(kW) * kH);
}
BENCHMARK_CAPTURE(BM_SceneFrame, WestForest_window, "WestForest", Drawing::Window)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrame, WestForest_whole, "WestForest", Drawing::Whole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrame, WestForest_floor, "WestForest", Drawing::Floor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrame, FennowHouse_window, "FennowHouse", Drawing::Window)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrame, FennowHouse_whole, "FennowHouse", Drawing::Whole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneFrame, FennowHouse_floor, "FennowHouse", Drawing::Floor)->Unit(benchmark::kMillisecond);

// Back and forth between Fennow's house and the West Forest: each iteration is one change, from
// the load request to 30 frames into the new scene; "longest_ms" is the longest of those frames
// (wall time), "change_ms" the wall time from the request until the new scene is active.
void BM_SceneChange(benchmark::State& state, bool realTime) {
  RealScene s("FennowHouse", realTime);
  const char* scenes[] = {"WestForest", "FennowHouse"};
  double longest = 0, change = 0;
  int n = 0;
  for (auto _ : state) {
    const std::string next = scenes[n++ % 2];
    // The art of both scenes is rasterised anew for every change, as on the first visit.
    SpriteCache::Sweep();
    SceneManager::Get().LoadSceneAsync(next);
    double worst = 0, untilActive = 0;
    int after = 0;
    const auto start = std::chrono::steady_clock::now();
    while (after < 30 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
      const bool wasActive = SceneManager::Get().ActiveSceneName() == next;
      auto t0 = std::chrono::steady_clock::now();
      s.Frame(Drawing::Window);
      auto t1 = std::chrono::steady_clock::now();
      worst = std::max(worst, std::chrono::duration<double, std::milli>(t1 - t0).count());
      if (wasActive) {
        ++after;
      } else if (SceneManager::Get().ActiveSceneName() == next) {
        untilActive = std::chrono::duration<double, std::milli>(t1 - start).count();
      } else {
        // A window's frames take their time; the loop would otherwise spin far faster.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
      }
    }
    if (after < 30) {
      state.SkipWithError("the scene did not change");
      break;
    }
    longest = std::max(longest, worst);
    change += untilActive;
  }
  state.counters["longest_ms"] = longest;
  state.counters["change_ms"] = change / static_cast<double>(state.iterations());
}
// realtime: a player's window (the switch waits for the art on worker threads); fixed: a fixed
// frame time, as headless and under a script (the switch frame waits for it).
BENCHMARK_CAPTURE(BM_SceneChange, realtime, true)->Iterations(6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChange, fixed, false)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace
