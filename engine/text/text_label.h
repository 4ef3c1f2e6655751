#pragma once
// A rich-text label: a text with inline markup (rich_text.h) laid out in a rectangle on its
// object, drawn in the world (one text unit is one world unit) or, under a Canvas, in canvas
// units. The rectangle's pivot sits at the object's position; the transform's scale and
// rotation apply. The layout is made again only when the text or a layout field changed (and is
// shared between labels through TextLayoutCache); glyphs are rasterised once per shown size, so
// an unchanged label costs no text work in a frame.
//
// With a RectTransform on the same object (UI), its rectangle (size, pivot, anchor, stretch)
// replaces `size` and `pivot`, and the text is scaled by the transform but not rotated, like the
// other UI elements.
//
//   auto* label = go->AddComponent<TextLabel>();
//   label->text = "<b>芬诺</b>：今天喝<color=#c4553b>什么茶</color>？";
//   label->size = {420, 0}; label->wrap = true; label->alignment = HorizontalAlign::Center;

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"

namespace engine {

class TextLabel : public Drawable {
 public:
  TextLabel();
  ~TextLabel() override;

  // Scene fields. Changing any of the first ones lays the text out again at the next use.
  std::string text;
  float fontSize = 28;  // units
  bool bold = false;
  float lineSpacing = 1.0f;  // times each line's natural height
  HorizontalAlign alignment = HorizontalAlign::Left;
  bool wrap = false;  // break lines at size.x
  // The rectangle the text sits in; a zero width (height) takes the text's own width (height).
  Vec2 size{0, 0};
  bool richText = true;  // read markup; false shows the text as written
  // Not part of the layout:
  VerticalAlign verticalAlignment = VerticalAlign::Top;
  Vec2 pivot{0.5f, 0.5f};        // of the rectangle: (0, 0) bottom left, (1, 1) top right
  Color color = Color::White();  // markup colours replace its rgb; its alpha always applies
  bool animations = true;        // inline wave and shake; off draws them still
  int visibleCharacters = -1;    // characters shown (the typewriter's reveal); -1: all
  bool unlit = false;            // world labels: keep the 2D lights from darkening the text

  void SetText(std::string t) { text = std::move(t); }
  void SetAlpha(float a) { color.a = a; }

  // The current layout (made now if the text or a layout field changed since the last call).
  const TextLayout& Layout() const;
  std::shared_ptr<const TextLayout> SharedLayout() const;
  // Characters of the text without tags.
  int CharacterCount() const { return Layout().charCount; }
  // Width and height the text needs when wrapped at maxWidth (<= 0: unwrapped), in this style.
  // Bubbles size themselves to it.
  Vec2 PreferredSize(float maxWidth = 0) const;

  // The rectangle in the object's local units (y up, the pivot at 0), and where the layout's
  // top-left lands in it.
  Rect LocalRect() const;
  Vec2 LayoutOrigin() const;
  // The rectangle's size and pivot in local units: from the RectTransform when there is one.
  Vec2 EffectiveSize() const;
  Vec2 EffectivePivot() const;
  // How many times the layout was made (caches and tests read it).
  std::uint64_t layoutBuilds() const { return layoutBuilds_; }

  void Draw(DrawContext& ctx) override;
  // An unchanged label keeps the frame unchanged; inline wave or shake changes it every frame.
  void AddToSignature(DrawSignature& sig) const override;
  Rect Bounds() const override;
  float Opacity() const override { return color.a; }
  bool Unlit() const override { return unlit; }

 private:
  TextLayoutStyle CurrentStyle() const;
  // Local text point (y up) to the drawing space.
  Vec2 ToSpace(Vec2 local) const;

  mutable std::string builtText_;
  mutable TextLayoutStyle builtStyle_;
  mutable bool builtRich_ = true;
  mutable std::uint64_t layoutBuilds_ = 0;
  mutable std::shared_ptr<const TextLayout> layout_;
  float rasterScale_ = 0;  // pixel scale the glyphs were last rasterised at
};

}  // namespace engine
