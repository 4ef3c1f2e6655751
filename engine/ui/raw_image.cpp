/*
 * Draws the element's rectangle as a textured quad, or as a plain fill without a texture, and adds
 * what that drawing depends on to a signature.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/draw_context.h"
#include "engine/render/draw_signature.h"
#include "engine/render/texture.h"

namespace engine {

void RawImage::AddToSignature(DrawSignature& sig) const {
  sig.Add(texture.get());
  sig.Add(texture ? texture->version() : 0u);
  sig.Add(rect());
  sig.Add(color);
  sig.Add(stateTint);
  sig.Add(uvRect);
}

void RawImage::Draw(DrawContext& ctx) {
  Rect r = rect();
  if (r.width <= 0 || r.height <= 0) return;
  Color c{color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
  if (!texture) {
    ctx.FillRect(r, c);
    return;
  }
  Quad q;
  q.texture = texture.get();
  q.position = {r.x, r.y};
  q.size = {r.width, r.height};
  q.pivot = {0, 0};
  q.color = c;
  // Turns uvRect's fractions into texels: x 0.25 and width 0.5 on a 200-wide texture give a source
  // 100 wide starting at 50.
  q.source = {uvRect.x * texture->width(), uvRect.y * texture->height(), uvRect.width * texture->width(),
              uvRect.height * texture->height()};
  ctx.Draw(q);
}

}  // namespace engine
