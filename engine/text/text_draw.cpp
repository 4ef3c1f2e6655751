/*
 * Turns a laid-out text into textured quads, grouped by atlas page, and hands them to SDL, to the
 * installed footprint, or to both. Preparing and drawing choose raster sizes through the same
 * helper, so glyphs prepared at a pixel scale are the ones a draw at that scale asks the atlas
 * for. Drawing has two passes: the first places the glyphs and fills one batch per page, the
 * second walks the pages. Effect motion is computed from character index, size and time, so no
 * animation state is kept between frames.
 */
#include "engine/text/text_draw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kWaveAmplitude = 0.12f;  // of the font size
constexpr float kWaveSpeed = 1.6f;       // cycles per second
constexpr float kWavePhase = 0.55f;      // radians between neighbours
constexpr float kShakeAmplitude = 0.05f;
constexpr float kShakeRate = 24.0f;  // new offsets per second

// Mixes the bits of x into a repeatable value from 0 to 1, both ends included. Keeping the low 24
// bits matters because a float holds such integers exactly.
float Hash01(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

// The font in whole screen pixels, never below 1: size 28 at scale 1 and 1.3 pixels per unit is
// 36.4, so 36. DrawTextLayout takes the rounding error out again.
FontKey RasterFont(const LaidGlyph& g, float pixelScale) {
  const float shown = static_cast<float>(g.font.size) * g.scale * pixelScale;
  return FontKey{std::max(1, static_cast<int>(std::lround(shown))), g.font.bold};
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Vec2 TextEffectOffset(std::uint8_t effects, int charIndex, float size, double time) {
  Vec2 off;
  if (effects & kEffectWave) {
    // Subtracting a phase per character makes the wave travel along the text. At size 50 a letter
    // moves at most 6 units either way.
    const double phase = time * kWaveSpeed * 2.0 * kPi - charIndex * kWavePhase;
    off.y -= kWaveAmplitude * size * static_cast<float>(std::sin(phase));
  }
  if (effects & kEffectShake) {
    // The offset holds until the step changes: 0.10 s gives floor(2.4) = 2, which lasts until
    // 0.125 s. Drawing at a higher frame rate therefore doesn't speed up the jitter.
    const auto step = static_cast<std::uint32_t>(std::floor(time * kShakeRate));
    const std::uint32_t seed = static_cast<std::uint32_t>(charIndex) * 2654435761u ^ step * 40503u;
    off.x += (Hash01(seed) * 2 - 1) * kShakeAmplitude * size;
    // A second hash of the altered seed keeps y from following x, which would make letters shake
    // along a diagonal.
    off.y += (Hash01(seed ^ 0x9e3779b9u) * 2 - 1) * kShakeAmplitude * size;
  }
  return off;
}

void PrepareTextLayout(const TextLayout& layout, float pixelScale) {
  GlyphAtlas& atlas = GlyphAtlas::Get();
  for (const LaidGlyph& g : layout.glyphs) atlas.Glyph(g.c, RasterFont(g, pixelScale));
}

int DrawTextLayout(SDL_Renderer* renderer, const TextLayout& layout, const TextDrawParams& p, int* drawCalls) {
  Footprint* footprint = DrawContext::footprint;
  if ((!renderer && !footprint) || layout.glyphs.empty() || p.color.a <= 0) return 0;
  GlyphAtlas& atlas = GlyphAtlas::Get();
  const float pixelScale = std::max(1e-4f, p.rasterScale > 0 ? p.rasterScale : p.axisX.Length());
  // One batch per atlas page: most labels use one.
  struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  // Indexed by page number and reused between calls so the vectors keep their capacity. Pages
  // filled by an earlier text stay in the list as empty batches, which the second pass skips.
  thread_local std::vector<Batch> batches;
  for (auto& b : batches) {
    b.vertices.clear();
    b.indices.clear();
  }
  const float invPage = 1.0f / static_cast<float>(GlyphAtlas::kPageSize);
  int quads = 0;
  for (const LaidGlyph& g : layout.glyphs) {
    // Hidden glyphs are rasterised too: a typing label then fills the atlas once, on its first
    // frame, instead of changing (and re-uploading) a page with every new character.
    const FontKey raster = RasterFont(g, pixelScale);
    const AtlasGlyph ag = atlas.Glyph(g.c, raster);
    if (ag.page < 0) continue;
    // charIndex counts spaces too, so a limit of 3 on "a bc" shows a and b.
    if (p.visibleCharacters >= 0 && g.charIndex >= p.visibleCharacters) continue;
    const float shown = static_cast<float>(g.font.size) * g.scale;
    // Undoes the rounding of the raster size: 28 units rastered at 36 pixels gives k = 0.778, so
    // the text keeps its laid-out size whatever size was rastered.
    const float k = shown / static_cast<float>(raster.size);  // text units per raster pixel
    Vec2 tl{g.x + ag.offsetX * k, g.baseline + ag.offsetY * k};
    if (p.effects && g.effects) tl += TextEffectOffset(g.effects, g.charIndex, shown, p.time);
    const float w = static_cast<float>(ag.w) * k, h = static_cast<float>(ag.h) * k;
    // A tag's colour still takes the label's alpha, so fading the label fades coloured words with
    // it: 0.5 in the tag and 0.5 on the label give 0.25.
    const Color c = g.customColor ? Color{g.color.r, g.color.g, g.color.b, g.color.a * p.color.a} : p.color;
    const SDL_Color col{ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    // Grow the list before taking the reference below, since resizing may move the batches.
    if (static_cast<int>(batches.size()) <= ag.page) batches.resize(static_cast<std::size_t>(ag.page) + 1);
    Batch& b = batches[static_cast<std::size_t>(ag.page)];
    const int base = static_cast<int>(b.vertices.size());
    auto corner = [&](float ux, float uy, float tu, float tv) {
      const Vec2 s = p.origin + p.axisX * ux + p.axisY * uy;
      b.vertices.push_back(SDL_Vertex{SDL_FPoint{s.x, s.y}, col, SDL_FPoint{tu * invPage, tv * invPage}});
    };
    const float u0 = static_cast<float>(ag.x), v0 = static_cast<float>(ag.y);
    const float u1 = u0 + static_cast<float>(ag.w), v1 = v0 + static_cast<float>(ag.h);
    corner(tl.x, tl.y, u0, v0);
    corner(tl.x + w, tl.y, u1, v0);
    corner(tl.x + w, tl.y + h, u1, v1);
    corner(tl.x, tl.y + h, u0, v1);
    // Two triangles sharing the diagonal from top left to bottom right. Indices count from the
    // batch's start, hence base.
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
    ++quads;
  }
  for (std::size_t page = 0; page < batches.size(); ++page) {
    Batch& b = batches[page];
    if (b.indices.empty()) continue;
    if (footprint) {
      // Glyph quads may be scaled copies: never exact under a clip.
      for (std::size_t q = 0; q + 3 < b.vertices.size(); q += 4) {
        float x0 = b.vertices[q].position.x, y0 = b.vertices[q].position.y, x1 = x0, y1 = y0;
        for (std::size_t k = q + 1; k < q + 4; ++k) {
          x0 = std::min(x0, b.vertices[k].position.x), x1 = std::max(x1, b.vertices[k].position.x);
          y0 = std::min(y0, b.vertices[k].position.y), y1 = std::max(y1, b.vertices[k].position.y);
        }
        footprint->Add(x0 - 1, y0 - 1, x1 + 1, y1 + 1, false);
      }
      // Without a renderer the call just records the covered area; with both, the quads are
      // recorded and then drawn.
      if (!renderer) continue;
    }
    Texture* texture = atlas.PageTexture(static_cast<int>(page));
    SDL_Texture* tex = texture ? texture->Get() : nullptr;
    if (!tex) continue;
    SDL_RenderGeometry(renderer, tex, b.vertices.data(), static_cast<int>(b.vertices.size()), b.indices.data(),
                       static_cast<int>(b.indices.size()));
    if (drawCalls) ++*drawCalls;
  }
  return quads;
}

}  // namespace engine
