#pragma once
// A rich-text label: a text with inline markup (rich_text.h) laid out in a rectangle on its
// object. In the world one text unit is one world unit; the rectangle's pivot sits at the
// object's position. The layout is made once per change of text or style (shared between labels
// through TextLayoutCache) and glyphs are rasterised once per size, so an unchanged label costs
// no text work in a frame.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/text/text_layout.h"

namespace engine {

class TextLabel : public Component {
 public:
  TextLabel();
  ~TextLabel() override;

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  float fontSize() const { return style_.size; }
  void SetFontSize(float size);
  bool bold() const { return style_.bold; }
  void SetBold(bool bold);
  float lineSpacing() const { return style_.lineSpacing; }
  void SetLineSpacing(float spacing);
  HorizontalAlign horizontalAlign() const { return style_.align; }
  void SetHorizontalAlign(HorizontalAlign a);
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void SetVerticalAlign(VerticalAlign a) { verticalAlign_ = a; }

  // The rectangle the text sits in: with wrap on, lines break at its width; alignment is within
  // it. A zero width (or height) takes the text's own width (height).
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap);
  Vec2 pivot() const { return pivot_; }  // of the rectangle, (0, 0) bottom left, (1, 1) top right
  void SetPivot(Vec2 pivot) { pivot_ = pivot; }

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  bool richText() const { return richText_; }
  void SetRichText(bool on);
  // Inline wave and shake; off draws them still.
  bool animationsEnabled() const { return animationsEnabled_; }
  void SetAnimationsEnabled(bool on) { animationsEnabled_ = on; }

  // Characters shown (the typewriter's reveal); -1 shows all.
  int visibleCharacters() const { return visibleCharacters_; }
  void SetVisibleCharacters(int n) { visibleCharacters_ = n; }
  // Characters of the text without tags.
  int CharacterCount();

  // The current layout (made now if the text or style changed since the last call).
  const TextLayout& Layout();
  std::shared_ptr<const TextLayout> SharedLayout();
  // Width and height the text needs when wrapped at maxWidth (<= 0: unwrapped), at this style.
  Vec2 PreferredSize(float maxWidth = 0);

  // The rectangle in the object's local units (y up), and where the layout's top-left lands in it.
  Rect LocalRect();
  Vec2 LayoutOrigin();

  // Counts changes that need a new layout (drawing code may cache by it).
  std::uint64_t layoutVersion() const { return layoutVersion_; }

  // Where labels draw in a frame: the sorting the renderer uses.
  int sortingLayer = 0;
  int sortingOrder = 0;

 private:
  void Touch() { ++layoutVersion_; }
  TextLayoutStyle CurrentStyle() const;

  std::string text_;
  TextLayoutStyle style_;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  Vec2 size_{0, 0};
  Vec2 pivot_{0.5f, 0.5f};
  bool wrap_ = false;
  Color color_ = Color::White();
  bool richText_ = true;
  bool animationsEnabled_ = true;
  int visibleCharacters_ = -1;
  std::uint64_t layoutVersion_ = 1, builtVersion_ = 0;
  std::shared_ptr<const TextLayout> layout_;
};

}  // namespace engine
