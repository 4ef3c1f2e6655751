/*
 * Turns a sprite, a material and a placement into textured quads. SpriteRenderer::Draw works out a
 * signed size from the transform and passes it to DrawSpriteWithMaterial, which picks the raster
 * size for the zoom and calls DrawPiece once per tile. DrawPiece applies the material's keywords
 * by swapping in derived textures and drawing extra quads. Ring masks are kept in a static cache
 * shared by all callers.
 */
#include "engine/render/sprite_renderer.h"

#include <SDL.h>

#include <cmath>
#include <unordered_map>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_signature.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Ring-segment masks, one per source image, rebuilt when the arcs move by a visible step.
struct RingEntry {
  // The cache key is a bare address, which a new texture may reuse after the old one dies; this
  // weak pointer tells the two apart.
  std::weak_ptr<Texture> source;
  unsigned version = 0;
  int arc1 = -1, arc2 = -1;  // in half degrees
  std::shared_ptr<Texture> masked;
};
std::unordered_map<const Texture*, RingEntry>& RingCache() {
  static std::unordered_map<const Texture*, RingEntry> cache;
  return cache;
}

// Angles are rounded to half degrees so that tiny arc changes reuse the mask: 90.3 becomes 181
// steps, that is 90.5 degrees. An empty or reversed range gives null, and a full circle gives the
// source itself without a copy.
std::shared_ptr<Texture> RingMasked(const std::shared_ptr<Texture>& src, float arc1, float arc2) {
  int a1 = static_cast<int>(std::lround(std::clamp(arc1, 0.0f, 360.0f) * 2));
  int a2 = static_cast<int>(std::lround(std::clamp(arc2, 0.0f, 360.0f) * 2));
  if (a2 <= a1) return nullptr;
  if (a1 == 0 && a2 == 720) return src;
  auto& cache = RingCache();
  // Entries of dead textures are cleared only once the cache has grown past 64, and before the
  // reference below is taken.
  if (cache.size() > 64) std::erase_if(cache, [](const auto& kv) { return kv.second.source.expired(); });
  RingEntry& e = cache[src.get()];
  if (e.masked && e.arc1 == a1 && e.arc2 == a2 && e.version == src->version() && !e.source.expired()) return e.masked;
  // A changed arc on the same source overwrites the existing mask; a new texture is made only when
  // the source or its size differs.
  if (!e.masked || e.source.lock() != src || e.masked->width() != src->width() || e.masked->height() != src->height())
    e.masked = Texture::Create(src->width(), src->height(), src->name() + "#ring");
  e.source = src;
  e.version = src->version();
  e.arc1 = a1;
  e.arc2 = a2;
  SDL_Surface* in = src->surface();
  SDL_Surface* out = e.masked->surface();
  const float cx = in->w * 0.5f, cy = in->h * 0.5f;
  const float lo = a1 * 0.5f, hi = a2 * 0.5f;
  for (int y = 0; y < in->h; ++y) {
    const Uint32* ip = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(in->pixels) + y * in->pitch);
    Uint32* op = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
    for (int x = 0; x < in->w; ++x) {
      // Clockwise from the top, screen y down.
      float deg = std::atan2(x + 0.5f - cx, cy - (y + 0.5f)) * kRad2Deg;
      // atan2 gives -180 to 180 with 0 at the top, so a pixel straight to the left comes out as
      // -90 and becomes 270.
      if (deg < 0) deg += 360.0f;
      // The upper end is excluded, so two arcs that meet at one angle never both show the same
      // pixel.
      op[x] = (deg >= lo && deg < hi) ? ip[x] : 0u;
    }
  }
  // Raises the mask's version, so its uploaded copy and its own cached variants are refreshed.
  e.masked->MarkDirty();
  return e.masked;
}

}  // namespace

namespace {

// Draws one texture of the sprite (the whole image, or one tile of it) with the material.
bool DrawPiece(DrawContext& ctx, std::shared_ptr<Texture> tex, const Material& material, Quad q, Color c) {
  if (material.IsKeywordEnabled("GREYSCALE_ON")) tex = tex->Greyscale();
  if (material.IsKeywordEnabled("RING_ON")) {
    tex = RingMasked(tex, material.GetFloat("_Arc1", 0.0f), material.GetFloat("_Arc2", 360.0f));
    if (!tex) return false;
  }
  const Vec2 position = q.position;
  bool drew = false;
  if (material.IsKeywordEnabled("OUTLINE_ON")) {
    Color oc = material.outlineColor;
    oc.a *= c.a;
    float blink = material.GetFloat("_BlinkSpeed", 0.0f);
    // The sine is mapped to 0..1, and a blink speed of 2 gives two full pulses per second of
    // unscaled time.
    if (blink > 0) oc.a *= 0.5f + 0.5f * std::sin(static_cast<float>(Time::UnscaledTime()) * 2.0f * kPi * blink);
    if (oc.a > 0.002f) {
      auto sil = tex->Silhouette();
      float w = material.GetFloat("_OutlineWidth", 3.0f);
      q.texture = sil.get();
      q.color = oc;
      static const Vec2 kDirs[8] = {
          {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.707f, 0.707f}, {-0.707f, 0.707f}, {0.707f, -0.707f}, {-0.707f, -0.707f}};
      // The outline is the white silhouette drawn in eight directions beneath the image; the 0.707
      // diagonals keep each copy at the same distance w.
      for (Vec2 d : kDirs) {
        q.position = position + d * w;
        drew |= ctx.Draw(q);
      }
      q.position = position;
    }
  }
  q.texture = tex.get();
  q.color = c;
  drew |= ctx.Draw(q);
  if (material.IsKeywordEnabled("HIGHLIGHT_ON")) {
    float h = material.GetFloat("_Highlight", 0.35f);
    // Draws the same quad once more, additively: with the default 0.35 and an opaque colour, the
    // second pass has alpha 0.35.
    q.color = {c.r, c.g, c.b, c.a * h};
    q.blend = BlendMode::Additive;
    ctx.Draw(q);
  }
  return drew;
}

}  // namespace

bool DrawSpriteWithMaterial(DrawContext& ctx, Sprite& sprite, const Material& material, Vec2 position, Vec2 size,
                            float rotation, Color color) {
  Color c = material.Apply(color);
  if (c.a * ctx.alpha <= 0.002f && !material.IsKeywordEnabled("OUTLINE_ON")) return false;
  // The more stretched axis decides the raster size, so neither axis is short of pixels. A sprite
  // 2 units wide drawn 6 wide at 50 pixels per unit asks for 150. The size is signed, hence fabs,
  // and the 1e-6 floor avoids dividing by zero.
  float shownPerUnit = ctx.view.pixelsPerUnit * std::max(std::fabs(size.x) / std::max(1e-6f, sprite.size().x),
                                                         std::fabs(size.y) / std::max(1e-6f, sprite.size().y));
  Quad q;
  q.position = position;
  q.size = size;
  q.pivot = sprite.meta().pivot;
  q.rotation = rotation;
  if (material.IsKeywordEnabled("RING_ON")) {
    // The ring is cut about the centre of the whole image: one texture.
    std::shared_ptr<Texture> tex = sprite.TextureFor(shownPerUnit);
    return tex && DrawPiece(ctx, tex, material, q, c);
  }
  int fullW = 0, fullH = 0;
  const std::vector<SpriteTile>& tiles = sprite.TilesFor(shownPerUnit, &fullW, &fullH);
  if (tiles.size() == 1) return DrawPiece(ctx, tiles[0].texture, material, q, c);
  // An image larger than one texture: each tile at its part of the quad, placed about the same
  // pivot (so mirroring and turning carry over), with edges on whole pixels so that neighbours
  // meet without a seam.
  bool drew = false;
  const Vec2 pivot = sprite.meta().pivot;
  for (const SpriteTile& t : tiles) {
    if (!t.texture || fullW <= 0 || fullH <= 0) continue;
    const float fw = static_cast<float>(t.width) / static_cast<float>(fullW);
    const float fh = static_cast<float>(t.height) / static_cast<float>(fullH);
    const float left = static_cast<float>(t.x) / static_cast<float>(fullW);
    // Tiles count y from the top but pivots count from the bottom. For a 6000 pixel high image, a
    // top tile of 4096 has bottom 1904 / 6000 = 0.317 and fh 0.683, so a pivot of 0.5 becomes
    // 0.268 of that tile. A tile's pivot may fall outside 0..1.
    const float bottom = static_cast<float>(fullH - t.y - t.height) / static_cast<float>(fullH);
    Quad piece = q;
    piece.size = {size.x * fw, size.y * fh};
    piece.pivot = {(pivot.x - left) / fw, (pivot.y - bottom) / fh};
    piece.snap = true;
    drew |= DrawPiece(ctx, t.texture, material, piece, c);
  }
  return drew;
}

// The path is kept even when loading fails, so spritePath() can be set while sprite() is null.
void SpriteRenderer::SetSpritePath(const std::string& path) {
  spritePath_ = path;
  sprite_ = path.empty() ? nullptr : SpriteCache::Load(path);
}

void SpriteRenderer::Draw(DrawContext& ctx) {
  if (!sprite_) return;
  Transform* t = transform();
  Vec3 s = t->lossyScale();
  Vec2 size = sprite_->size();
  // Mirroring travels as a negative size, so a flip and a negative scale on the same axis cancel
  // out.
  size.x *= s.x * (flipX ? -1.0f : 1.0f);
  size.y *= s.y * (flipY ? -1.0f : 1.0f);
  DrawSpriteWithMaterial(ctx, *sprite_, material_, t->position().xy(), size, t->rotation(), color);
}

void SpriteRenderer::AddToSignature(DrawSignature& sig) const {
  sig.Add(sprite_.get());
  // The transform's version stands in for its position, rotation and scale.
  sig.Add(transform()->version());
  sig.Add(color);
  sig.Add(flipX);
  sig.Add(flipY);
  material_.AddToSignature(sig);
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite_ || !gameObject()) return {};
  const Transform* t = transform();
  Vec3 s = t->lossyScale();
  Vec2 size{sprite_->size().x * std::fabs(s.x), sprite_->size().y * std::fabs(s.y)};
  Vec2 pivot = sprite_->meta().pivot;
  // The size here is absolute, so a mirrored axis moves the pivot instead: 0.25 becomes 0.75. Flip
  // and negative scale together leave it alone, as in Draw.
  if ((s.x < 0) != flipX) pivot.x = 1 - pivot.x;
  if ((s.y < 0) != flipY) pivot.y = 1 - pivot.y;
  Vec2 p = t->position().xy();
  Rect r{p.x - pivot.x * size.x, p.y - pivot.y * size.y, size.x, size.y};
  float rot = t->rotation();
  if (std::fabs(std::fmod(rot, 360.0f)) > 1e-3f) {
    // Bounding box of the rotated rectangle, about the pivot.
    float c = std::cos(rot * kDeg2Rad), sn = std::sin(rot * kDeg2Rad);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
      Vec2 d = corner - p;
      // Turns each corner about the pivot point; a centred 4 by 2 rectangle turned 90 degrees
      // gives bounds of 2 by 4.
      Vec2 q{p.x + d.x * c - d.y * sn, p.y + d.x * sn + d.y * c};
      minX = std::min(minX, q.x);
      maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y);
      maxY = std::max(maxY, q.y);
    }
    r = {minX, minY, maxX - minX, maxY - minY};
  }
  return r;
}

}  // namespace engine
