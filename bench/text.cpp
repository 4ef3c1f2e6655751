// Text costs: a frame that draws 20 unchanged labels (no layout, no rasterising, only quads), the
// first layout of a wrapped Chinese paragraph against the cached one, opening the font, and
// rasterising a paragraph's glyphs the first time.
//
//   ./build/ci/bench/bench_text
//
// Counters: rasterised/frame and layouts/frame must stay 0 for unchanged labels.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_draw.h"
#include "engine/text/text_label.h"
#include "engine/render/texture.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

const char* kParagraph =
    "奶奶把茶壶放在窗边的小桌上，轻声说：“雨停了以后，我们去湖边散步吧。”芬诺点点头，"
    "从书包里拿出那本旧旧的茶之书，翻到茉莉花茶那一页。书上写着：先用热水温杯，再放茶叶，"
    "等三分钟，香气就会慢慢飘出来。窗外的小鸟也好像闻到了茶香，停在树枝上不肯走。";

const char* kLines[] = {
    "你好，芬诺！今天想喝什么茶？",
    "<b>奶奶</b>：记得把门关好哦。",
    "茶馆的招牌被风吹歪了。",
    "“这是什么声音？”",
    "<color=#c4553b>小心！</color>地上很滑。",
    "我们明天在集市见吧。",
    "薄荷、柠檬、洋甘菊……都很好。",
    "<wave>啦啦啦</wave>，下雨啦。",
    "这本书好像少了一页。",
    "湖边的船还在吗？",
};

struct Scene {
  Scene() {
    EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = 1.0f / 60.0f;
    engine = std::make_unique<Engine>(config);
    Graphics::SetScreenSize(1280, 720);
    auto* cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
    cam->gameObject()->tag = "MainCamera";
    cam->orthographicSize = 360;
  }
  ~Scene() {
    engine.reset();
    Graphics::ReleaseOffscreen();
  }
  std::unique_ptr<Engine> engine;
};

void BM_TwentyUnchangedLabelsFrame(benchmark::State& state) {
  Scene scene;
  for (int i = 0; i < 20; ++i) {
    auto* go = GameObject::Create("Label");
    go->transform()->SetPosition(
        {-400.0f + 420.0f * static_cast<float>(i % 3), 300.0f - 32.0f * static_cast<float>(i), 0});
    auto* label = go->AddComponent<TextLabel>();
    label->text = kLines[i % 10];
    label->fontSize = 24;
    label->size = {360, 0};
    label->wrap = true;
    label->animations = i % 10 != 7;  // one animated line in ten stays still, the other waves
  }
  Graphics::RenderOffscreen(1280, 720);  // first frame: layouts and glyphs made here
  const auto raster0 = GlyphAtlas::Get().RasterCount();
  const auto layouts0 = TextLayoutCache::Shared().Layouts();
  for (auto _ : state) {
    scene.engine->RunFrame();
    benchmark::DoNotOptimize(Graphics::RenderOffscreen(1280, 720));
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["rasterised/frame"] = static_cast<double>(GlyphAtlas::Get().RasterCount() - raster0) / frames;
  state.counters["layouts/frame"] = static_cast<double>(TextLayoutCache::Shared().Layouts() - layouts0) / frames;
  state.counters["drawCalls"] = Graphics::lastFrame().drawCalls;
}
BENCHMARK(BM_TwentyUnchangedLabelsFrame)->Unit(benchmark::kMillisecond);

// Side by side in one run: the 20 labels drawn by our renderer (one frame, camera clear
// included) against bare SDL calls drawing the same glyph quads from the same atlas page after the
// same clear: one SDL_RenderCopy per glyph, or one SDL_RenderGeometry per label.
struct GlyphQuads {
  std::vector<SDL_Rect> src;
  std::vector<SDL_FRect> dst;
  std::vector<SDL_Color> color;
  std::vector<std::vector<SDL_Vertex>> labelVertices;
  std::vector<std::vector<int>> labelIndices;
};

void MakeLabels(std::vector<TextLabel*>* out) {
  for (int i = 0; i < 20; ++i) {
    auto* go = GameObject::Create("Label");
    go->transform()->SetPosition(
        {-400.0f + 420.0f * static_cast<float>(i % 3), 300.0f - 32.0f * static_cast<float>(i), 0});
    auto* label = go->AddComponent<TextLabel>();
    label->text = kLines[i % 10];
    label->fontSize = 24;
    label->size = {360, 0};
    label->wrap = true;
    label->animations = false;
    out->push_back(label);
  }
}

GlyphQuads CollectQuads(const std::vector<TextLabel*>& labels) {
  GlyphQuads q;
  for (TextLabel* label : labels) {
    const TextLayout& layout = label->Layout();
    const Vec2 o = label->LayoutOrigin();
    const Vec3 p = label->transform()->TransformPoint(Vec3{o.x, o.y, 0});
    const Vec2 origin{640 + p.x, 360 - p.y};  // a 720-unit-high camera at the origin
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    for (const LaidGlyph& g : layout.glyphs) {
      const AtlasGlyph ag = GlyphAtlas::Get().Glyph(g.c, g.font);
      if (ag.page < 0) continue;
      const SDL_FRect d{origin.x + g.x + ag.offsetX, origin.y + g.baseline + ag.offsetY, static_cast<float>(ag.w),
                        static_cast<float>(ag.h)};
      q.src.push_back({ag.x, ag.y, ag.w, ag.h});
      q.dst.push_back(d);
      q.color.push_back({255, 255, 255, 255});
      const float inv = 1.0f / GlyphAtlas::kPageSize;
      const int base = static_cast<int>(v.size());
      const SDL_Color c{255, 255, 255, 255};
      v.push_back({{d.x, d.y}, c, {ag.x * inv, ag.y * inv}});
      v.push_back({{d.x + d.w, d.y}, c, {(ag.x + ag.w) * inv, ag.y * inv}});
      v.push_back({{d.x + d.w, d.y + d.h}, c, {(ag.x + ag.w) * inv, (ag.y + ag.h) * inv}});
      v.push_back({{d.x, d.y + d.h}, c, {ag.x * inv, (ag.y + ag.h) * inv}});
      for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    q.labelVertices.push_back(std::move(v));
    q.labelIndices.push_back(std::move(idx));
  }
  return q;
}

void BM_SideBySide_OurLabels(benchmark::State& state) {
  Scene scene;
  std::vector<TextLabel*> labels;
  MakeLabels(&labels);
  Graphics::RenderOffscreen(1280, 720);
  for (auto _ : state) Graphics::RenderFrame();
  state.counters["glyphs"] = static_cast<double>(CollectQuads(labels).dst.size());
}
BENCHMARK(BM_SideBySide_OurLabels)->Unit(benchmark::kMicrosecond);

void BM_SideBySide_BareRenderCopy(benchmark::State& state) {
  Scene scene;
  std::vector<TextLabel*> labels;
  MakeLabels(&labels);
  Graphics::RenderOffscreen(1280, 720);
  const GlyphQuads q = CollectQuads(labels);
  SDL_Renderer* r = Graphics::renderer();
  SDL_Texture* tex = GlyphAtlas::Get().PageTexture(0)->Get();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (std::size_t i = 0; i < q.dst.size(); ++i) {
      SDL_SetTextureColorMod(tex, q.color[i].r, q.color[i].g, q.color[i].b);
      SDL_SetTextureAlphaMod(tex, q.color[i].a);
      SDL_RenderCopyF(r, tex, &q.src[i], &q.dst[i]);
    }
  }
  state.counters["glyphs"] = static_cast<double>(q.dst.size());
}
BENCHMARK(BM_SideBySide_BareRenderCopy)->Unit(benchmark::kMicrosecond);

void BM_SideBySide_BareRenderGeometry(benchmark::State& state) {
  Scene scene;
  std::vector<TextLabel*> labels;
  MakeLabels(&labels);
  Graphics::RenderOffscreen(1280, 720);
  const GlyphQuads q = CollectQuads(labels);
  SDL_Renderer* r = Graphics::renderer();
  SDL_Texture* tex = GlyphAtlas::Get().PageTexture(0)->Get();
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    for (std::size_t l = 0; l < q.labelVertices.size(); ++l)
      SDL_RenderGeometry(r, tex, q.labelVertices[l].data(), static_cast<int>(q.labelVertices[l].size()),
                         q.labelIndices[l].data(), static_cast<int>(q.labelIndices[l].size()));
  }
}
BENCHMARK(BM_SideBySide_BareRenderGeometry)->Unit(benchmark::kMicrosecond);

// The same frame with nothing to draw but the camera clear: the labels' share is the difference.
void BM_EmptyFrame(benchmark::State& state) {
  Scene scene;
  Graphics::RenderOffscreen(1280, 720);
  for (auto _ : state) {
    scene.engine->RunFrame();
    benchmark::DoNotOptimize(Graphics::RenderOffscreen(1280, 720));
  }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);

TextLayoutStyle ParagraphStyle() {
  TextLayoutStyle s;
  s.size = 28;
  s.wrapWidth = 28 * 16;
  return s;
}

// Font open, advances unknown, layout not cached: what the first bubble of a scene pays.
void BM_FirstLayoutColdFont(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FontLibrary::Get().CloseAll();
    TextLayoutCache::Shared().Clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(TextLayoutCache::Shared().Get(kParagraph, true, ParagraphStyle(), FontLibrary::Get()));
  }
}
BENCHMARK(BM_FirstLayoutColdFont)->Unit(benchmark::kMicrosecond);

// Font open (advance cache emptied with it, then the font reopened outside the timing).
void BM_FirstLayoutOpenFont(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FontLibrary::Get().CloseAll();
    FontLibrary::Get().Font({28, false});
    TextLayoutCache::Shared().Clear();
    state.ResumeTiming();
    benchmark::DoNotOptimize(TextLayoutCache::Shared().Get(kParagraph, true, ParagraphStyle(), FontLibrary::Get()));
  }
}
BENCHMARK(BM_FirstLayoutOpenFont)->Unit(benchmark::kMicrosecond);

// A label asked for its layout again with the text unchanged: the per-frame cost.
void BM_CachedLayout(benchmark::State& state) {
  Scene scene;
  auto* label = GameObject::Create("Label")->AddComponent<TextLabel>();
  label->text = kParagraph;
  label->fontSize = 28;
  label->size = {28 * 16, 0};
  label->wrap = true;
  label->Layout();
  for (auto _ : state) benchmark::DoNotOptimize(&label->Layout());
  state.counters["builds"] = static_cast<double>(label->layoutBuilds());
}
BENCHMARK(BM_CachedLayout)->Unit(benchmark::kNanosecond);

// Another label showing a text some label already laid out: a shared-cache hit.
void BM_SharedCacheHit(benchmark::State& state) {
  TextLayoutCache::Shared().Get(kParagraph, true, ParagraphStyle(), FontLibrary::Get());
  for (auto _ : state)
    benchmark::DoNotOptimize(TextLayoutCache::Shared().Get(kParagraph, true, ParagraphStyle(), FontLibrary::Get()));
}
BENCHMARK(BM_SharedCacheHit)->Unit(benchmark::kMicrosecond);

void BM_OpenFont(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    FontLibrary::Get().CloseAll();
    state.ResumeTiming();
    benchmark::DoNotOptimize(FontLibrary::Get().Font({28, false}));
  }
}
BENCHMARK(BM_OpenFont)->Unit(benchmark::kMillisecond);

// Rasterising every glyph of the paragraph into the atlas (first draw at a new size).
void BM_RasteriseParagraphGlyphs(benchmark::State& state) {
  auto layout = TextLayoutCache::Shared().Get(kParagraph, true, ParagraphStyle(), FontLibrary::Get());
  for (auto _ : state) {
    state.PauseTiming();
    GlyphAtlas::Get().Clear();
    state.ResumeTiming();
    PrepareTextLayout(*layout, 1.0f);
  }
  state.counters["glyphs"] = static_cast<double>(GlyphAtlas::Get().GlyphCount());
}
BENCHMARK(BM_RasteriseParagraphGlyphs)->Unit(benchmark::kMillisecond);

}  // namespace
