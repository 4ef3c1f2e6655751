#include "engine/text/text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/text/font_library.h"
#include "engine/text/text_draw.h"

namespace engine {
namespace {

Rect LocalRectOf(Vec2 size, Vec2 pivot, const TextLayout& layout) {
  const float w = size.x > 0 ? size.x : layout.width;
  const float h = size.y > 0 ? size.y : layout.height;
  return Rect{-pivot.x * w, -pivot.y * h, w, h};
}

}  // namespace

TextLabel::TextLabel() = default;
TextLabel::~TextLabel() = default;

TextLayoutStyle TextLabel::CurrentStyle() const {
  TextLayoutStyle s;
  s.size = std::clamp(std::isfinite(fontSize) ? fontSize : 28.0f, 1.0f, 1000.0f);
  s.bold = bold;
  s.lineSpacing = std::isfinite(lineSpacing) ? lineSpacing : 1.0f;
  s.align = alignment;
  s.wrapWidth = wrap && size.x > 0 ? size.x : 0.0f;
  return s;
}

std::shared_ptr<const TextLayout> TextLabel::SharedLayout() {
  const TextLayoutStyle style = CurrentStyle();
  if (!layout_ || style != builtStyle_ || richText != builtRich_ || text != builtText_) {
    layout_ = TextLayoutCache::Shared().Get(text, richText, style, FontLibrary::Get());
    builtText_ = text;
    builtStyle_ = style;
    builtRich_ = richText;
    ++layoutBuilds_;
  }
  return layout_;
}

const TextLayout& TextLabel::Layout() { return *SharedLayout(); }

Vec2 TextLabel::PreferredSize(float maxWidth) {
  TextLayoutStyle s = CurrentStyle();
  s.wrapWidth = maxWidth > 0 ? maxWidth : 0.0f;
  s.align = HorizontalAlign::Left;
  auto layout = TextLayoutCache::Shared().Get(text, richText, s, FontLibrary::Get());
  return {layout->width, layout->height};
}

Rect TextLabel::LocalRect() { return LocalRectOf(size, pivot, Layout()); }

Vec2 TextLabel::LayoutOrigin() {
  const TextLayout& layout = Layout();
  const Rect r = LocalRectOf(size, pivot, layout);
  // Lines are aligned inside boxWidth; the box sits in the rectangle by the same alignment.
  float x = r.x;
  const float spare = r.width - layout.boxWidth;
  if (alignment == HorizontalAlign::Center) x += spare * 0.5f;
  else if (alignment == HorizontalAlign::Right) x += spare;
  float y = r.y + r.height;  // top, y up
  const float spareY = r.height - layout.height;
  if (verticalAlignment == VerticalAlign::Middle) y -= spareY * 0.5f;
  else if (verticalAlignment == VerticalAlign::Bottom) y -= spareY;
  return {x, y};
}

void TextLabel::Draw(DrawContext& ctx) {
  if (text.empty() || !gameObject() || visibleCharacters == 0) return;
  const float alpha = color.a * ctx.alpha;
  if (alpha <= 0.002f) return;
  const TextLayout& layout = Layout();
  const Vec2 o = LayoutOrigin();
  const Transform* t = transform();
  // Text units run right and down from the layout origin; map three points to the screen.
  const Vec2 s0 = ctx.view.ToScreen(t->TransformPoint(Vec3{o.x, o.y, 0}).xy());
  const Vec2 sx = ctx.view.ToScreen(t->TransformPoint(Vec3{o.x + 1, o.y, 0}).xy());
  const Vec2 sy = ctx.view.ToScreen(t->TransformPoint(Vec3{o.x, o.y - 1, 0}).xy());
  TextDrawParams p;
  p.origin = s0;
  p.unitX = sx - s0;
  p.unitY = sy - s0;
  p.color = color.WithAlpha(alpha);
  p.visibleCharacters = visibleCharacters;
  p.effects = animations;
  p.time = Time::UnscaledTime();
  DrawTextLayout(ctx.sdl, layout, p, &ctx.drawCalls);
}

Rect TextLabel::Bounds() const {
  if (!gameObject() || !layout_) return {};
  // Bounds of the rectangle as last laid out (Draw keeps it current).
  const Rect r = LocalRectOf(size, pivot, *layout_);
  const Transform* tr = transform();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c : {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height},
                 Vec2{r.x + r.width, r.y + r.height}}) {
    const Vec2 w = tr->TransformPoint(Vec3{c.x, c.y, 0}).xy();
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y);
    maxY = std::max(maxY, w.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
