#pragma once
// Rasterised glyphs, each drawn once per font size and style into a shared atlas of pages. The
// atlas keeps the pixels in memory surfaces (no renderer needed to fill it) and uploads each page
// to a texture of the renderer that draws it, only when the page changed.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/text_layout.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

struct AtlasGlyph {
  int page = -1;           // -1: nothing to draw (space, missing glyph)
  int x = 0, y = 0, w = 0, h = 0;  // in the page
  float offsetX = 0;       // left edge relative to the pen, pixels at the raster size
  float offsetY = 0;       // top edge relative to the baseline (negative is above)
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static GlyphAtlas& Get();

  // The glyph at this raster size, rasterised on first use.
  const AtlasGlyph& Glyph(char32_t c, FontKey rasterFont);

  // The page as a texture of this renderer (created or refreshed when its pixels changed).
  SDL_Texture* PageTexture(SDL_Renderer* renderer, int page);
  int PageCount() const { return static_cast<int>(pages_.size()); }
  SDL_Surface* PageSurface(int page) const;

  // Forget the textures of a renderer that is about to be destroyed.
  void ForgetRenderer(SDL_Renderer* renderer);
  // Drops every glyph and texture (the next frame rasterises again).
  void Clear();

  // How many glyphs were rasterised since start: a frame that draws only unchanged text adds 0.
  std::uint64_t RasterCount() const { return rasterCount_; }
  std::size_t GlyphCount() const { return glyphs_.size(); }

 private:
  GlyphAtlas() = default;
  ~GlyphAtlas();
  struct Page {
    SDL_Surface* surface = nullptr;
    int shelfY = 0, shelfH = 0, cursorX = 0;
    std::uint64_t version = 1;
  };
  struct PageTex {
    SDL_Renderer* renderer;
    int page;
    SDL_Texture* texture;
    std::uint64_t version;
  };
  static std::uint64_t KeyOf(char32_t c, FontKey f) {
    return (static_cast<std::uint64_t>(c) << 16) | (static_cast<std::uint64_t>(f.size & 0x7FFF) << 1) | (f.bold ? 1u : 0u);
  }
  bool Place(int w, int h, int* page, int* x, int* y);

  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::vector<Page> pages_;
  std::vector<PageTex> textures_;
  std::uint64_t rasterCount_ = 0;
};

}  // namespace engine
