#pragma once
// Graphic: the base of UI drawables (Image, RawImage, and text labels on canvases). It has a
// colour, takes part in pointer hits when raycastTarget is on, and draws into its RectTransform's
// rectangle (see rect_transform.h).

#include "engine/render/drawable.h"

namespace engine {

class Graphic : public Drawable {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // A second colour multiplied in by the Selectable that drives this graphic (state tints).
  Color stateTint = Color::White();

  // The rectangle in the canvas's space.
  Rect rect() const;
  Rect Bounds() const override { return rect(); }
  bool Unlit() const override { return true; }
  float Opacity() const override { return color.a * stateTint.a; }
};

}  // namespace engine
