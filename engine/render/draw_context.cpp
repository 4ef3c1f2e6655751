/*
 * Turns quads and rectangles given in a y-up space into SDL copies and fills in y-down screen
 * pixels. Draw first rejects what would not show, then can do three things with the destination
 * box: add it to the shared footprint, append it to the shared recorder, and send it to SDL. With
 * a footprint set and no renderer it only measures. The box arithmetic is the same in both cases,
 * so a measured box matches a drawn one.
 */
#include "engine/render/draw_context.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(mathf::Clamp01(v) * 255.0f)); }

SDL_BlendMode ToSdl(BlendMode b) {
  switch (b) {
    case BlendMode::Additive: return SDL_BLENDMODE_ADD;
    case BlendMode::Multiply: return SDL_BLENDMODE_MOD;
    default: return SDL_BLENDMODE_BLEND;
  }
}

int SourceWidth(const Quad& q) {
  return q.source.width > 0 && q.source.height > 0 ? static_cast<int>(q.source.width) : q.texture->width();
}
int SourceHeight(const Quad& q) {
  return q.source.width > 0 && q.source.height > 0 ? static_cast<int>(q.source.height) : q.texture->height();
}

}  // namespace

void Footprint::Add(float ax0, float ay0, float ax1, float ay1, bool exactCopy) {
  if (!any) {
    x0 = ax0, y0 = ay0, x1 = ax1, y1 = ay1;
    any = true;
  } else {
    x0 = std::min(x0, ax0), y0 = std::min(y0, ay0), x1 = std::max(x1, ax1), y1 = std::max(y1, ay1);
  }
  // Only boxes that a clip must not cut are kept one by one; the outer box alone covers the rest.
  if (!exactCopy) whole.push_back({ax0, ay0, ax1, ay1});
}

bool DrawContext::Draw(const Quad& q) {
  if ((!sdl && !footprint) || !q.texture) return false;
  const float a = q.color.a * alpha;
  if (a <= 0.002f) return false;
  const float ppu = view.pixelsPerUnit;
  float wpx = std::fabs(q.size.x) * ppu, hpx = std::fabs(q.size.y) * ppu;
  if (wpx < 0.01f || hpx < 0.01f) return false;
  bool mirrorX = q.size.x < 0, mirrorY = q.size.y < 0;
  // Mirroring happens about the pivot.
  float px = mirrorX ? 1.0f - q.pivot.x : q.pivot.x;
  // With size.x -100, pivot.x 0.25 and one pixel per unit, px becomes 0.75, so the quad reaches 75
  // pixels left of the pivot and 25 right.
  float py = mirrorY ? 1.0f - q.pivot.y : q.pivot.y;
  Vec2 at = view.ToScreen(q.position);
  SDL_FRect dst{at.x - px * wpx, at.y - (1.0f - py) * hpx, wpx, hpx};
  if (q.snap) {
    // The edges are rounded, not the size: x 10.4 and width 20.3 give edges 10 and 31, so width
    // 21, and a neighbour starting at 30.7 also starts at 31.
    float x0 = std::round(dst.x), y0 = std::round(dst.y);
    dst = {x0, y0, std::round(dst.x + dst.w) - x0, std::round(dst.y + dst.h) - y0};
    if (dst.w <= 0 || dst.h <= 0) return false;
  }
  // Cull against the viewport (generously, rotation can swing corners out).
  const float reach = q.rotation != 0 ? std::max(wpx, hpx) : 0.0f;
  const Rect& vp = view.viewport;
  if (dst.x + dst.w + reach < vp.x || dst.y + dst.h + reach < vp.y || dst.x - reach > vp.x + vp.width ||
      dst.y - reach > vp.y + vp.height)
    return false;

  if (footprint) {
    // SDL truncates the float rectangle to whole pixels; a pixel of margin covers that.
    const bool unscaled = static_cast<int>(dst.w) == SourceWidth(q) && static_cast<int>(dst.h) == SourceHeight(q);
    footprint->Add(dst.x - reach - 1, dst.y - reach - 1, dst.x + dst.w + reach + 1, dst.y + dst.h + reach + 1,
                   unscaled || q.rotation != 0 || mirrorX || mirrorY);
    if (!sdl) return true;
  }
  // Measuring without a renderer has already returned, so the SDL texture is asked for only when
  // something is to be drawn.
  SDL_Texture* tex = q.texture->Get();
  if (!tex) return false;
  SDL_SetTextureColorMod(tex, ToByte(q.color.r), ToByte(q.color.g), ToByte(q.color.b));
  SDL_SetTextureAlphaMod(tex, ToByte(a));
  SDL_SetTextureBlendMode(tex, ToSdl(q.blend));
  SDL_Rect src;
  const SDL_Rect* srcp = nullptr;
  if (q.source.width > 0 && q.source.height > 0) {
    src = {static_cast<int>(q.source.x), static_cast<int>(q.source.y), static_cast<int>(q.source.width),
           static_cast<int>(q.source.height)};
    srcp = &src;
  }
  int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
  ++drawCalls;
  SDL_FPoint center{px * wpx, (1.0f - py) * hpx};
  if (recorder) {
    DrawRecord r;
    r.texture = tex;
    r.hasSource = srcp != nullptr;
    if (srcp) r.sx = src.x, r.sy = src.y, r.sw = src.w, r.sh = src.h;
    r.x = dst.x, r.y = dst.y, r.w = dst.w, r.h = dst.h;
    // SDL turns clockwise for positive angles, the quad counter-clockwise, hence the sign.
    r.angle = -q.rotation;
    r.cx = center.x, r.cy = center.y;
    r.flip = flip;
    r.r = ToByte(q.color.r), r.g = ToByte(q.color.g), r.b = ToByte(q.color.b), r.a = ToByte(a);
    r.blend = ToSdl(q.blend);
    recorder->push_back(r);
  }
  if (q.rotation == 0 && flip == 0) return SDL_RenderCopyF(sdl, tex, srcp, &dst) == 0;
  return SDL_RenderCopyExF(sdl, tex, srcp, &dst, -q.rotation, &center, static_cast<SDL_RendererFlip>(flip)) == 0;
}

void DrawContext::FillRect(Rect area, Color color, BlendMode blend) {
  if (!sdl && !footprint) return;
  // The top edge, y + height, is the smaller y on screen, so it gives SDL's top-left corner.
  Vec2 a = view.ToScreen({area.x, area.y + area.height});
  SDL_FRect r{a.x, a.y, area.width * view.pixelsPerUnit, area.height * view.pixelsPerUnit};
  if (footprint) {
    footprint->Add(r.x - 1, r.y - 1, r.x + r.w + 1, r.y + r.h + 1, true);
    if (!sdl) return;
  }
  SDL_SetRenderDrawBlendMode(sdl, ToSdl(blend));
  SDL_SetRenderDrawColor(sdl, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha));
  SDL_RenderFillRectF(sdl, &r);
  ++drawCalls;
}

}  // namespace engine
