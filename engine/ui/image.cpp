/*
 * Draws a sprite, or a plain coloured rectangle without one, into an element's rectangle. Draw
 * settles the type first, narrows the SDL clip for a filled image, then paints either nine pieces
 * or the sprite as a whole, and finally puts the old clip back. The colour is the graphic's own
 * multiplied by its state tint.
 */
#include "engine/ui/image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_signature.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Nine pieces: corners keep their size (shrunk together when the rectangle is too small).
void DrawSliced(DrawContext& ctx, Texture& tex, const Sprite& sprite, Rect r, Vec2 unitScale, Color c) {
  const SpriteMeta& m = sprite.meta();
  // Borders are in image pixels while the texture may have another resolution: an image 100 wide
  // with a texture 200 wide turns a border of 10 into 20 texels.
  const float sx = tex.width() / sprite.imageSize().x, sy = tex.height() / sprite.imageSize().y;
  // Border sizes in the canvas's space.
  float l = m.border[0] / m.pixelsPerUnit * unitScale.x, b = m.border[1] / m.pixelsPerUnit * unitScale.y;
  float rr = m.border[2] / m.pixelsPerUnit * unitScale.x, t = m.border[3] / m.pixelsPerUnit * unitScale.y;
  if (l + rr > r.width && l + rr > 0) {
    // One factor for both borders keeps their proportion: 30 and 10 in a width of 20 become 15 and
    // 5, leaving no middle column.
    float k = r.width / (l + rr);
    l *= k;
    rr *= k;
  }
  if (b + t > r.height && b + t > 0) {
    float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
  const float tl = m.border[0] * sx, tr = m.border[2] * sx, tb = m.border[1] * sy, tt = m.border[3] * sy;
  // Columns and rows in space (x left to right, y bottom to top) and texture (y top to bottom).
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rr, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  const float us[4] = {0, tl, tw - tr, tw};
  const float vs[4] = {th, th - tb, tt, 0};  // texture rows matching ys
  Quad q;
  q.texture = &tex;
  q.pivot = {0, 0};
  q.color = c;
  q.snap = true;
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      float w = xs[i + 1] - xs[i], h = ys[j + 1] - ys[j];
      float sw = us[i + 1] - us[i], sh = vs[j] - vs[j + 1];
      // Drops pieces with next to no area, such as the middle left empty by shrunken borders, and
      // those with under half a texel to sample.
      if (w <= 0.01f || h <= 0.01f || sw < 0.5f || sh < 0.5f) continue;
      q.position = {xs[i], ys[j]};
      q.size = {w, h};
      q.source = {us[i], vs[j + 1], sw, sh};
      ctx.Draw(q);
    }
}

}  // namespace

void Image::SetSpritePath(const std::string& path) { sprite = path.empty() ? nullptr : SpriteCache::Load(path); }

Image::Type Image::EffectiveType() const {
  if (type != Type::Auto) return type;
  return sprite && sprite->meta().HasBorder() ? Type::Sliced : Type::Simple;
}

void Image::SetNativeSize() {
  if (!sprite || !gameObject()) return;
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (!rt) rt = gameObject()->AddComponent<RectTransform>();
  rt->size = sprite->size();
}

void Image::AddToSignature(DrawSignature& sig) const {
  sig.Add(sprite.get());
  sig.Add(rect());
  sig.Add(color);
  sig.Add(stateTint);
  sig.Add(type);
  sig.Add(fillAmount);
  sig.Add(preserveAspect);
  material.AddToSignature(sig);
}

void Image::Draw(DrawContext& ctx) {
  Rect r = rect();
  if (r.width <= 0 || r.height <= 0) return;
  Color c = Mul(color, stateTint);
  if (!sprite) {
    ctx.FillRect(r, material.Apply(c));
    return;
  }
  Type t = EffectiveType();
  // Filled images are clipped to the left part of their rectangle.
  SDL_Rect oldClip{};
  bool clipped = false;
  if (t == Type::Filled) {
    float f = mathf::Clamp01(fillAmount);
    if (f <= 0) return;
    Vec2 a = ctx.view.ToScreen({r.x, r.y + r.height});
    // Rounding outwards keeps partly covered pixels, and the extra row makes up for the floored
    // top: from 10.6 with height 20 the rows must reach 30.6, and 10 + 20 + 1 does.
    SDL_Rect fillClip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                      static_cast<int>(std::ceil(r.width * f * ctx.view.pixelsPerUnit)),
                      static_cast<int>(std::ceil(r.height * ctx.view.pixelsPerUnit)) + 1};
    SDL_RenderGetClipRect(ctx.sdl, &oldClip);
    SDL_Rect use = fillClip;
    // An outer clip still holds; with no overlap there is nothing to draw, and the clip has not
    // been touched yet.
    if (SDL_RenderIsClipEnabled(ctx.sdl) && !SDL_IntersectRect(&fillClip, &oldClip, &use)) return;
    SDL_RenderSetClipRect(ctx.sdl, &use);
    clipped = true;
  }
  // A filled image with a border is laid out at full width and cut by the clip, so its right
  // corners show only as fillAmount nears 1.
  const bool sliced = sprite->meta().HasBorder() && (t == Type::Sliced || t == Type::Filled);
  if (sliced) {
    Vec3 s = transform()->lossyScale();
    auto tex = sprite->TextureFor(ctx.view.pixelsPerUnit * std::fabs(s.y));
    if (tex) {
      if (material.IsKeywordEnabled("GREYSCALE_ON")) tex = tex->Greyscale();
      DrawSliced(ctx, *tex, *sprite, r, {std::fabs(s.x), std::fabs(s.y)}, material.Apply(c));
    }
  } else {
    Rect d = r;
    if (preserveAspect && sprite->size().x > 0 && sprite->size().y > 0) {
      // The smaller ratio fits both ways: a 200 by 100 sprite in 300 by 300 gets k 1.5 and becomes
      // 300 by 150, 75 up from the bottom.
      float k = std::min(r.width / sprite->size().x, r.height / sprite->size().y);
      d = {r.x + (r.width - sprite->size().x * k) * 0.5f, r.y + (r.height - sprite->size().y * k) * 0.5f,
           sprite->size().x * k, sprite->size().y * k};
    }
    // Placed by the rectangle, so the sprite's own pivot plays no part here. A negative scale
    // mirrors the picture inside its rectangle.
    Vec2 pivot = sprite->meta().pivot;
    Vec3 s = transform()->lossyScale();
    bool mx = s.x < 0, my = s.y < 0;
    // Mirroring moves the pivot to the other side: 0.25 from the left becomes 0.75.
    float px = mx ? 1 - pivot.x : pivot.x, py = my ? 1 - pivot.y : pivot.y;
    DrawSpriteWithMaterial(ctx, *sprite, material, {d.x + px * d.width, d.y + py * d.height},
                           {mx ? -d.width : d.width, my ? -d.height : d.height}, 0, c);
  }
  if (clipped) {
    // SDL reports an empty rectangle when no clip was set, and a null one switches clipping off
    // again.
    if (oldClip.w > 0 && oldClip.h > 0) SDL_RenderSetClipRect(ctx.sdl, &oldClip);
    else SDL_RenderSetClipRect(ctx.sdl, nullptr);
  }
}

}  // namespace engine
