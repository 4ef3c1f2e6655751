#include "engine/text/text_label.h"

#include <algorithm>

#include "engine/text/font_library.h"

namespace engine {

TextLabel::TextLabel() = default;
TextLabel::~TextLabel() = default;

void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Touch();
}
void TextLabel::SetFontSize(float size) {
  size = std::clamp(size, 1.0f, 1000.0f);
  if (size == style_.size) return;
  style_.size = size;
  Touch();
}
void TextLabel::SetBold(bool bold) {
  if (bold == style_.bold) return;
  style_.bold = bold;
  Touch();
}
void TextLabel::SetLineSpacing(float spacing) {
  if (spacing == style_.lineSpacing) return;
  style_.lineSpacing = spacing;
  Touch();
}
void TextLabel::SetHorizontalAlign(HorizontalAlign a) {
  if (a == style_.align) return;
  style_.align = a;
  Touch();
}
void TextLabel::SetSize(Vec2 size) {
  size.x = std::max(0.0f, size.x);
  size.y = std::max(0.0f, size.y);
  if (size == size_) return;
  size_ = size;
  Touch();
}
void TextLabel::SetWrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  Touch();
}
void TextLabel::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Touch();
}

TextLayoutStyle TextLabel::CurrentStyle() const {
  TextLayoutStyle s = style_;
  s.wrapWidth = wrap_ ? size_.x : 0.0f;
  return s;
}

std::shared_ptr<const TextLayout> TextLabel::SharedLayout() {
  if (!layout_ || builtVersion_ != layoutVersion_) {
    const TextLayoutStyle s = CurrentStyle();
    layout_ = TextLayoutCache::Shared().Get(text_, richText_, s, FontLibrary::Get());
    builtVersion_ = layoutVersion_;
  }
  return layout_;
}

const TextLayout& TextLabel::Layout() { return *SharedLayout(); }

int TextLabel::CharacterCount() { return Layout().charCount; }

Vec2 TextLabel::PreferredSize(float maxWidth) {
  TextLayoutStyle s = style_;
  s.wrapWidth = maxWidth > 0 ? maxWidth : 0.0f;
  s.align = HorizontalAlign::Left;
  auto layout = TextLayoutCache::Shared().Get(text_, richText_, s, FontLibrary::Get());
  return {layout->width, layout->height};
}

namespace {
Rect LocalRectOf(Vec2 size, Vec2 pivot, const TextLayout& layout) {
  const float w = size.x > 0 ? size.x : layout.width;
  const float h = size.y > 0 ? size.y : layout.height;
  return Rect{-pivot.x * w, -pivot.y * h, w, h};
}
}  // namespace

Rect TextLabel::LocalRect() { return LocalRectOf(size_, pivot_, Layout()); }

Vec2 TextLabel::LayoutOrigin() {
  const TextLayout& layout = Layout();
  const Rect r = LocalRectOf(size_, pivot_, layout);
  // x: lines are aligned inside boxWidth; place that box in the rectangle by the alignment.
  float x = r.x;
  const float spare = r.width - layout.boxWidth;
  if (style_.align == HorizontalAlign::Center) x += spare * 0.5f;
  else if (style_.align == HorizontalAlign::Right) x += spare;
  const float top = r.y + r.height;  // y up
  float y = top;
  const float spareY = r.height - layout.height;
  if (verticalAlign_ == VerticalAlign::Middle) y -= spareY * 0.5f;
  else if (verticalAlign_ == VerticalAlign::Bottom) y -= spareY;
  return {x, y};
}

}  // namespace engine
