#pragma once
// Rasterised glyphs, each drawn once per font size and style into a shared atlas of pages. The
// pages are textures (engine/render/texture.h): pixels in memory (no renderer needed to fill
// them), uploaded to the installed renderer when first drawn and again only after a change.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/text/text_layout.h"

struct SDL_Surface;

namespace engine {

class Texture;

struct AtlasGlyph {
  int page = -1;                   // -1: nothing to draw (space, missing glyph)
  int x = 0, y = 0, w = 0, h = 0;  // in the page
  float offsetX = 0;               // left edge relative to the pen, pixels at the raster size
  float offsetY = 0;               // top edge relative to the baseline (negative is above)
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static GlyphAtlas& Get();

  // The glyph at this raster size, rasterised on first use.
  const AtlasGlyph& Glyph(char32_t c, FontKey rasterFont);

  Texture* PageTexture(int page) const;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  SDL_Surface* PageSurface(int page) const;

  // Drops every glyph and page (the next frame rasterises again).
  void Clear();

  // How many glyphs were rasterised since start: a frame that draws only unchanged text adds 0.
  std::uint64_t RasterCount() const { return rasterCount_; }
  std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  GlyphAtlas() = default;
  ~GlyphAtlas();
  struct Page {
    std::shared_ptr<Texture> texture;
    int shelfY = 0, shelfH = 0, cursorX = 0;
  };
  static std::uint64_t KeyOf(char32_t c, FontKey f) {
    return (static_cast<std::uint64_t>(c) << 16) | (static_cast<std::uint64_t>(f.size & 0x7FFF) << 1) |
           (f.bold ? 1u : 0u);
  }
  bool Place(int w, int h, int* page, int* x, int* y);

  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::vector<Page> pages_;
  std::uint64_t rasterCount_ = 0;
};

}  // namespace engine
