// Drawing cost of a busy frame: 500 sprites (and 20 text labels) through our renderer, side by
// side with the bare SDL calls for the very same quads, on the software renderer (and on the GPU
// renderer when a display with one is there). Also the peak memory of a headless scene.
//
//   build/default/bench/bench_render --benchmark_filter=SideBySide   (the ratio counters)
//   build/default/bench/bench_render --benchmark_counters_tabular=true
//   build/default/bench/bench_render --benchmark_filter=PeakMemory   (alone: the peak is per process)

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text_draw.h"
#include "engine/text/text_label.h"

namespace {

using namespace engine;

long PeakKilobytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// The frame under test: a camera, 500 hero sprites of five frames scattered with random sorting
// orders, half of them flipped, some tinted, a few rotated; optionally 20 Chinese labels.
struct BusyFrame {
  std::unique_ptr<Engine> engine;
  std::vector<TextLabel*> labels;

  explicit BusyFrame(int labelCount) {
    Log::SetConsoleLevel(LogLevel::Error);
    Files::SetAssetRoot(FENNOW_ASSETS_DIR);
    EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = 1.0f / 60.0f;
    engine = std::make_unique<Engine>(config);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-600, 600), y(-330, 330), unit(0, 1);
    const char* frames[] = {"idle_0", "idle_1", "walk_horizontal_0", "walk_down_2", "talk_bold_1"};
    for (int i = 0; i < 500; ++i) {
      auto* go = GameObject::Create("sprite");
      go->transform()->SetPosition({x(rng), y(rng)});
      go->transform()->SetLocalScale({0.5f, 0.5f, 1});
      if (i % 25 == 0) go->transform()->SetLocalRotation(unit(rng) * 40 - 20);
      auto* r = go->AddComponent<SpriteRenderer>();
      r->SetSpritePath(std::string("sprites/fennow/") + frames[i % 5] + ".svg");
      r->sortingOrder = static_cast<int>(unit(rng) * 20);
      r->flipX = i % 2 == 0;
      if (i % 7 == 0) r->color = {1, 0.8f, 0.8f, 0.85f};
    }
    for (int i = 0; i < labelCount; ++i) {
      auto* go = GameObject::Create("label");
      go->transform()->SetPosition({x(rng), y(rng)});
      auto* l = go->AddComponent<TextLabel>();
      l->text = "今天想喝一杯什么茶？第" + std::to_string(i) + "号";
      l->fontSize = 24;
      l->sortingOrder = 30;
      labels.push_back(l);
    }
    engine->RunFrame();  // Awake, Start
  }
  ~BusyFrame() {
    labels.clear();
    engine.reset();
    SpriteCache::Clear();
  }
};

// What bare SDL needs for the same picture: the recorded copies, and each label's glyph layout
// with the parameters it was drawn with.
struct BareFrame {
  std::vector<DrawRecord> copies;
  struct Label {
    const TextLayout* layout;
    TextDrawParams params;
  };
  std::vector<Label> labels;

  void Record(BusyFrame& busy) {
    copies.clear();
    DrawContext::recorder = &copies;
    Graphics::RenderFrame();
    DrawContext::recorder = nullptr;
    ViewMapping view = Camera::main()->Mapping();
    for (TextLabel* l : busy.labels) {
      Vec2 o = l->LayoutOrigin();
      const Transform* t = l->transform();
      Vec2 s0 = view.ToScreen(t->TransformPoint(Vec3{o.x, o.y, 0}).xy());
      Vec2 sx = view.ToScreen(t->TransformPoint(Vec3{o.x + 1, o.y, 0}).xy());
      Vec2 sy = view.ToScreen(t->TransformPoint(Vec3{o.x, o.y - 1, 0}).xy());
      TextDrawParams p;
      p.origin = s0;
      p.axisX = sx - s0;
      p.axisY = sy - s0;
      p.color = l->color;
      labels.push_back({&l->Layout(), p});
    }
  }

  void Draw(SDL_Renderer* r, SDL_Color clear) const {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(r);
    for (const DrawRecord& c : copies) {
      SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(c.texture, c.a);
      SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.blend));
      SDL_Rect src{c.sx, c.sy, c.sw, c.sh};
      SDL_FRect dst{c.x, c.y, c.w, c.h};
      if (c.angle == 0 && c.flip == 0) {
        SDL_RenderCopyF(r, c.texture, c.hasSource ? &src : nullptr, &dst);
      } else {
        SDL_FPoint center{c.cx, c.cy};
        SDL_RenderCopyExF(r, c.texture, c.hasSource ? &src : nullptr, &dst, c.angle, &center,
                          static_cast<SDL_RendererFlip>(c.flip));
      }
    }
    for (const Label& l : labels) DrawTextLayout(r, *l.layout, l.params);
  }
};

SDL_Color CameraClear() {
  Color bg = Camera::main()->backgroundColor;
  auto b = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
  return {b(bg.r), b(bg.g), b(bg.b), 255};
}

// The drawing target: the software renderer on a 1280x720 surface, or a GPU renderer on a hidden
// window (skipped when there is none, or when it is itself a software GL).
struct Target {
  SDL_Surface* surface = nullptr;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string error;
  std::string name = "software";

  explicit Target(bool gpu) {
    if (!gpu) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
      renderer = SDL_CreateSoftwareRenderer(surface);
    } else {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return;
      }
      window = SDL_CreateWindow("bench", 0, 0, 1280, 720, SDL_WINDOW_HIDDEN);
      if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
      SDL_RendererInfo info;
      if (!renderer) {
        error = std::string("no GPU renderer: ") + SDL_GetError();
      } else if (SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "software") == 0) {
        error = "the only renderer is the software one";
      } else {
        name = info.name;
        using GetString = const unsigned char* (*)(unsigned int);
        auto fn = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (fn && SDL_GL_GetCurrentContext())
          if (const unsigned char* gl = fn(0x1F01)) name += std::string(" on ") + reinterpret_cast<const char*>(gl);
      }
    }
    if (renderer && error.empty()) {
      Graphics::SetRenderer(renderer);
      Graphics::SetScreenSize(1280, 720);
    }
  }
  ~Target() {
    Graphics::SetRenderer(nullptr);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (surface) SDL_FreeSurface(surface);
  }
  void Finish() {
    if (window) SDL_RenderFlush(renderer), SDL_RenderPresent(renderer);
  }
};

void Ours(benchmark::State& state, bool gpu, int labels) {
  BusyFrame busy(labels);
  Target target(gpu);
  if (!target.error.empty()) return state.SkipWithError(target.error.c_str());
  Graphics::RenderFrame();  // uploads and rasterises once, outside the timing
  for (auto _ : state) {
    Graphics::RenderFrame();
    target.Finish();
  }
  state.counters["quads"] = Graphics::lastFrame().drawCalls;
  state.SetLabel(target.name);
}

void Bare(benchmark::State& state, bool gpu, int labels) {
  BusyFrame busy(labels);
  Target target(gpu);
  if (!target.error.empty()) return state.SkipWithError(target.error.c_str());
  BareFrame bare;
  bare.Record(busy);
  SDL_Color clear = CameraClear();
  for (auto _ : state) {
    bare.Draw(target.renderer, clear);
    target.Finish();
  }
  state.counters["quads"] = static_cast<double>(bare.copies.size());
  state.SetLabel(target.name);
}

// Both ways in turns, frame by frame, so a busy machine slows both alike; the counters are the
// median frame of each and their ratio (ours / bare).
void SideBySide(benchmark::State& state, bool gpu, int labels) {
  BusyFrame busy(labels);
  Target target(gpu);
  if (!target.error.empty()) return state.SkipWithError(target.error.c_str());
  BareFrame bare;
  bare.Record(busy);
  SDL_Color clear = CameraClear();
  std::vector<double> bareMs, oursMs;
  using clock = std::chrono::steady_clock;
  for (auto _ : state) {
    auto t0 = clock::now();
    bare.Draw(target.renderer, clear);
    target.Finish();
    auto t1 = clock::now();
    Graphics::RenderFrame();
    target.Finish();
    auto t2 = clock::now();
    bareMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    oursMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  double b = median(bareMs), o = median(oursMs);
  state.counters["bare_ms"] = b;
  state.counters["ours_ms"] = o;
  state.counters["ratio"] = b > 0 ? o / b : 0;
  state.SetLabel(target.name);
}

void BM_SideBySide_Software_500Sprites20Labels(benchmark::State& s) { SideBySide(s, false, 20); }
void BM_SideBySide_Software_500Sprites(benchmark::State& s) { SideBySide(s, false, 0); }
void BM_SideBySide_Gpu_500Sprites20Labels(benchmark::State& s) { SideBySide(s, true, 20); }
BENCHMARK(BM_SideBySide_Software_500Sprites)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_SideBySide_Software_500Sprites20Labels)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_SideBySide_Gpu_500Sprites20Labels)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_Software_500Sprites_Bare(benchmark::State& s) { Bare(s, false, 0); }
void BM_Software_500Sprites_Ours(benchmark::State& s) { Ours(s, false, 0); }
void BM_Software_500Sprites20Labels_Bare(benchmark::State& s) { Bare(s, false, 20); }
void BM_Software_500Sprites20Labels_Ours(benchmark::State& s) { Ours(s, false, 20); }
void BM_Gpu_500Sprites20Labels_Bare(benchmark::State& s) { Bare(s, true, 20); }
void BM_Gpu_500Sprites20Labels_Ours(benchmark::State& s) { Ours(s, true, 20); }
BENCHMARK(BM_Software_500Sprites_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_500Sprites_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_500Sprites20Labels_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Software_500Sprites20Labels_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gpu_500Sprites20Labels_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Gpu_500Sprites20Labels_Ours)->Unit(benchmark::kMillisecond);

// Logic only: a headless frame of the busy scene costs no drawing at all.
void BM_Headless_500Sprites20Labels_Frame(benchmark::State& state) {
  BusyFrame busy(20);
  for (auto _ : state) busy.engine->RunFrame();
}
BENCHMARK(BM_Headless_500Sprites20Labels_Frame)->Unit(benchmark::kMicrosecond);

// What a still frame costs the window: the signature that tells it nothing changed.
void BM_StillFrame_500Sprites_Signature(benchmark::State& state) {
  BusyFrame busy(0);
  for (auto _ : state) benchmark::DoNotOptimize(Graphics::FrameSignature());
}
BENCHMARK(BM_StillFrame_500Sprites_Signature)->Unit(benchmark::kMicrosecond);

// Peak resident memory of a headless run of the drawing smoke scene, screenshots included.
void BM_PeakMemory_HeadlessScene(benchmark::State& state) {
  Log::SetConsoleLevel(LogLevel::Error);
  Files::SetAssetRoot(FENNOW_ASSETS_DIR);
  for (auto _ : state) {
    EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = 1.0f / 60.0f;
    Engine engine(config);
    SceneManager::Get().LoadScene("RenderSmoke");
    for (int i = 0; i < 120; ++i) {
      engine.RunFrame();
      if (i % 30 == 0) Graphics::RenderOffscreen(1280, 720);
    }
  }
  Graphics::ReleaseOffscreen();
  SpriteCache::Clear();
  state.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
}
BENCHMARK(BM_PeakMemory_HeadlessScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
