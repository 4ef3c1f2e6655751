/*
 * Connects a label's fields to shared layouts and places the result in the drawing space. Size and
 * pivot are read through EffectiveSize and EffectivePivot, which let a RectTransform override the
 * label's own fields, and ToSpace carries local points out. Draw and AddToSignature start from the
 * same layout, origin and mapping, so a change in placement shows up in the signature. Layouts are
 * compared with the fields they were built from when next needed, so callers may write fields
 * directly without notifying the label.
 */
#include "engine/text/text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_signature.h"
#include "engine/text/font_library.h"
#include "engine/text/text_draw.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// An extent of zero or less falls back to the layout's. The rectangle is shifted so the pivot lies
// at 0: width 200 with pivot 0.5 spans -100 to 100.
Rect LocalRectOf(Vec2 size, Vec2 pivot, const TextLayout& layout) {
  const float w = size.x > 0 ? size.x : layout.width;
  const float h = size.y > 0 ? size.y : layout.height;
  return Rect{-pivot.x * w, -pivot.y * h, w, h};
}

}  // namespace

TextLabel::TextLabel() = default;
TextLabel::~TextLabel() = default;

// Divides the scale out of the UI rectangle because ToSpace multiplies it back in: 300 wide at
// scale 1.5 is 200 local units. A scale near zero yields 0, which LocalRectOf reads as "use the
// text's own extent".
Vec2 TextLabel::EffectiveSize() const {
  const GameObject* go = gameObject();
  const auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rt) return size;
  const Rect r = RectTransform::SpaceRect(go);
  const Vec3 s = go->transform()->lossyScale();
  return {std::fabs(s.x) > 1e-6f ? r.width / std::fabs(s.x) : 0.0f,
          std::fabs(s.y) > 1e-6f ? r.height / std::fabs(s.y) : 0.0f};
}

Vec2 TextLabel::EffectivePivot() const {
  const GameObject* go = gameObject();
  const auto* rt = go ? go->GetComponent<RectTransform>() : nullptr;
  if (!rt) return pivot;
  // A stretched rectangle is measured from its centre, whatever its pivot field says.
  return rt->stretch ? Vec2{0.5f, 0.5f} : rt->pivot;
}

// Needs a game object, which is dereferenced unchecked; Draw, AddToSignature and Bounds return
// early without one.
Vec2 TextLabel::ToSpace(Vec2 local) const {
  const GameObject* go = gameObject();
  if (go->GetComponent<RectTransform>()) {
    // UI: placed by the rectangle, scaled, never rotated.
    const Rect r = RectTransform::SpaceRect(go);
    const Vec3 s = go->transform()->lossyScale();
    const Vec2 pv = EffectivePivot();
    // With r.x 100, width 300, pivot 0.5 and scale 1.5, local x -100 maps to 100 + 150 - 150 =
    // 100, the left edge. The absolute scale keeps a negative scale from mirroring UI text.
    return {r.x + pv.x * r.width + local.x * std::fabs(s.x), r.y + pv.y * r.height + local.y * std::fabs(s.y)};
  }
  return transform()->TransformPoint(Vec3{local.x, local.y, 0}).xy();
}

TextLayoutStyle TextLabel::CurrentStyle() const {
  TextLayoutStyle s;
  s.size = std::clamp(std::isfinite(fontSize) ? fontSize : 28.0f, 1.0f, 1000.0f);
  s.bold = bold;
  // A NaN must not get into the style: it never equals itself, so SharedLayout would fetch a
  // layout on each call.
  s.lineSpacing = std::isfinite(lineSpacing) ? lineSpacing : 1.0f;
  s.align = alignment;
  const Vec2 box = EffectiveSize();
  s.wrapWidth = wrap && box.x > 0 ? box.x : 0.0f;
  return s;
}

std::shared_ptr<const TextLayout> TextLabel::SharedLayout() const {
  const TextLayoutStyle style = CurrentStyle();
  // The text is compared last, so the cheaper checks can settle the matter first. Holding layout_
  // keeps the layout alive even after the cache has dropped it.
  if (!layout_ || style != builtStyle_ || richText != builtRich_ || text != builtText_) {
    layout_ = TextLayoutCache::Shared().Get(text, richText, style, FontLibrary::Get());
    builtText_ = text;
    builtStyle_ = style;
    builtRich_ = richText;
    ++layoutBuilds_;
  }
  return layout_;
}

// The reference belongs to layout_, so it may dangle once a later call replaces the layout. Keep
// the SharedLayout pointer to hold it longer.
const TextLayout& TextLabel::Layout() const { return *SharedLayout(); }

// Asks the cache directly, leaving the label's own layout and build count alone. Alignment doesn't
// affect the measured size, so forcing Left lets labels that differ just in alignment share an
// entry.
Vec2 TextLabel::PreferredSize(float maxWidth) const {
  TextLayoutStyle s = CurrentStyle();
  s.wrapWidth = maxWidth > 0 ? maxWidth : 0.0f;
  s.align = HorizontalAlign::Left;
  auto layout = TextLayoutCache::Shared().Get(text, richText, s, FontLibrary::Get());
  return {layout->width, layout->height};
}

Rect TextLabel::LocalRect() const { return LocalRectOf(EffectiveSize(), EffectivePivot(), Layout()); }

Vec2 TextLabel::LayoutOrigin() const {
  const TextLayout& layout = Layout();
  const Rect r = LocalRectOf(EffectiveSize(), EffectivePivot(), layout);
  // Lines are aligned inside boxWidth; the box sits in the rectangle by the same alignment.
  float x = r.x;
  // A 300 wide rectangle around a 200 wide box moves the text 50 for Center and 100 for Right.
  const float spare = r.width - layout.boxWidth;
  if (alignment == HorizontalAlign::Center) x += spare * 0.5f;
  else if (alignment == HorizontalAlign::Right) x += spare;
  float y = r.y + r.height;  // top, y up
  // Negative when the text is taller than the rectangle: 60 in 40 gives -20, and Middle then
  // overflows by 10 at the top and 10 at the bottom.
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
  // Text units run right and down from the layout origin; map three points to the screen.
  const Vec2 s0 = ctx.view.ToScreen(ToSpace(o));
  const Vec2 sx = ctx.view.ToScreen(ToSpace({o.x + 1, o.y}));
  const Vec2 sy = ctx.view.ToScreen(ToSpace({o.x, o.y - 1}));
  TextDrawParams p;
  p.origin = s0;
  p.axisX = sx - s0;
  p.axisY = sy - s0;
  p.color = color.WithAlpha(alpha);
  p.visibleCharacters = visibleCharacters;
  p.effects = animations;
  p.time = Time::UnscaledTime();
  // Glyphs keep their raster size through small zoom changes (a zoom tween would otherwise
  // rasterise every frame); a change of more than 8 % rasterises at the new size.
  const float shownScale = (sx - s0).Length();
  // Compared with the scale last rastered, not last frame's, so a slow zoom still adds up: from
  // 2.0 the size holds until about 2.16.
  if (rasterScale_ <= 0 || std::fabs(shownScale / rasterScale_ - 1.0f) > 0.08f) rasterScale_ = shownScale;
  p.rasterScale = rasterScale_;
  DrawTextLayout(ctx.sdl, layout, p, &ctx.drawCalls);
}

void TextLabel::AddToSignature(DrawSignature& sig) const {
  // These two go in before the early return, so hiding or emptying a label changes the signature.
  sig.Add(text);
  sig.Add(visibleCharacters);
  if (text.empty() || !gameObject() || visibleCharacters == 0) return;
  // Field by field: the style structs have padding bytes.
  sig.Add(richText);
  sig.Add(fontSize);
  sig.Add(bold);
  sig.Add(lineSpacing);
  sig.Add(alignment);
  sig.Add(wrap);
  sig.Add(verticalAlignment);
  sig.Add(color);
  sig.Add(animations);
  sig.Add(unlit);
  // Where Draw puts the text: covers the transform, the RectTransform, size and pivot.
  const TextLayout& layout = Layout();
  const Vec2 o = LayoutOrigin();
  sig.Add(ToSpace(o));
  sig.Add(ToSpace({o.x + 1, o.y}));
  sig.Add(ToSpace({o.x, o.y - 1}));
  sig.Add(layout.glyphs.size());
  if (animations) {
    for (const LaidGlyph& g : layout.glyphs)
      if (g.effects != 0) {
        sig.Add(Time::UnscaledTime());  // waving or shaking glyphs move every frame
        break;
      }
  }
}

// Maps the four corners and takes their extremes, because under rotation a different corner may be
// outermost: a 2 by 1 label turned 90 degrees is 1 by 2. The inverted start values make the first
// corner set both ends.
Rect TextLabel::Bounds() const {
  if (!gameObject()) return {};
  const Rect r = LocalRect();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 c :
       {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
    const Vec2 w = ToSpace(c);
    minX = std::min(minX, w.x);
    maxX = std::max(maxX, w.x);
    minY = std::min(minY, w.y);
    maxY = std::max(maxY, w.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
