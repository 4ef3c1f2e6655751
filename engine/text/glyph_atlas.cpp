/*
 * Rasterises glyphs with SDL_ttf, crops them to their visible pixels and packs them into square
 * texture pages. Glyph answers from its cache or draws the glyph, asks Place for room, copies the
 * pixels into the page and marks that texture as changed. Glyphs with nothing to draw are cached
 * as well. Running out of pages clears the whole atlas, so references and page numbers from
 * earlier calls may no longer hold after a call that adds a glyph.
 */
#include "engine/text/glyph_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"

namespace engine {
namespace {
constexpr int kPadding = 1;
constexpr int kMaxPages = 16;
}  // namespace

GlyphAtlas& GlyphAtlas::Get() {
  static GlyphAtlas* atlas = new GlyphAtlas();  // lives for the process, like the fonts
  return *atlas;
}

GlyphAtlas::~GlyphAtlas() { Clear(); }

void GlyphAtlas::Clear() {
  pages_.clear();
  glyphs_.clear();
}

Texture* GlyphAtlas::PageTexture(int page) const {
  return page >= 0 && page < PageCount() ? pages_[page].texture.get() : nullptr;
}

SDL_Surface* GlyphAtlas::PageSurface(int page) const {
  Texture* t = PageTexture(page);
  return t ? t->surface() : nullptr;
}

// Packs left to right on shelves, in the last page only, with a pixel of padding right of and
// below each glyph. At cursorX 1015 a glyph 10 wide would reach 1026, past 1024, so it starts a
// new shelf. If the page has no room, the first attempt adds a page and the second places the
// glyph there.
bool GlyphAtlas::Place(int w, int h, int* page, int* x, int* y) {
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!pages_.empty()) {
      Page& p = pages_.back();
      if (p.cursorX + w + kPadding > kPageSize) {  // next shelf
        // The shelf's height is that of its tallest glyph plus padding, so the next shelf starts
        // clear of all of them.
        p.shelfY += p.shelfH;
        p.shelfH = 0;
        p.cursorX = 0;
      }
      if (p.shelfY + h + kPadding <= kPageSize) {
        *page = PageCount() - 1;
        *x = p.cursorX;
        *y = p.shelfY;
        p.cursorX += w + kPadding;
        p.shelfH = std::max(p.shelfH, h + kPadding);
        return true;
      }
    }
    if (PageCount() >= kMaxPages) {
      Log::Warning("[GlyphAtlas] atlas full; dropping every cached glyph");
      Clear();
    }
    Page np;
    np.texture = Texture::Create(kPageSize, kPageSize, "glyphs " + std::to_string(PageCount()));
    if (!np.texture || !np.texture->surface()) return false;
    pages_.push_back(std::move(np));
  }
  return false;
}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t c, FontKey rasterFont) {
  const std::uint64_t key = KeyOf(c, rasterFont);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  AtlasGlyph g;
  TTF_Font* font = (c == U' ' || c == U'\n' || c == U'\t') ? nullptr : FontLibrary::Get().Font(rasterFont);
  if (font) {
    ++rasterCount_;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
    SDL_Surface* s = raw ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (raw) SDL_FreeSurface(raw);
    if (s) {
      // Crop to the pixels that show.
      SDL_LockSurface(s);
      // Starts as an inverted box; maxX still at -1 after the scan means that no pixel was
      // visible.
      int minX = s->w, minY = s->h, maxX = -1, maxY = -1;
      for (int y = 0; y < s->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
          if (row[x] >> 24) {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
          }
      }
      SDL_UnlockSurface(s);
      if (maxX >= 0) {
        const int w = maxX - minX + 1, h = maxY - minY + 1;
        int page, px, py;
        // Place may clear the atlas when it is full; our iterator is not used after this.
        if (Place(w, h, &page, &px, &py)) {
          SDL_Rect src{minX, minY, w, h};
          SDL_Rect dst{px, py, w, h};
          // Copies colour and alpha unchanged; blending would mix the glyph with the page's own
          // pixels.
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
          SDL_BlitSurface(s, &src, pages_[page].texture->surface(), &dst);
          pages_[page].texture->MarkDirty();
          g.page = page;
          g.x = px;
          g.y = py;
          g.w = w;
          g.h = h;
          g.offsetX = static_cast<float>(minX);
          // Rows count from the surface's top and the baseline lies one ascent below it: with minY
          // 4 and an ascent of 18, the glyph's top is at -14.
          g.offsetY = static_cast<float>(minY - TTF_FontAscent(font));
        }
      }
      SDL_FreeSurface(s);
    }
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
