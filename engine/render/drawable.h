#pragma once
// Drawable: the base of every component that draws (sprites, text labels, UI images, particles).
//
// The renderer keeps one list of enabled drawables. World drawables are drawn by every camera,
// sorted by sorting layer (see sorting_layers.h), then sorting order, then creation order.
// Drawables under a Canvas are not in that list: the canvas draws them in hierarchy order
// (parents before children, siblings in order), with its own sort key.
//
// To add a drawing component: derive from Drawable, implement Draw (through DrawContext::Draw,
// in the coordinates ctx.view maps: world units for world drawables, the canvas's space for UI)
// and Bounds (in the same space; used for culling and pointer hits), and call the base
// OnEnable/OnDisable if you override them.

#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class DrawContext;
struct DrawSignature;
class Canvas;

class Drawable : public Component {
 public:
  Drawable();
  ~Drawable() override;

  std::string sortingLayer = "Default";
  int sortingOrder = 0;

  // Draws this component. Only called while isActiveAndEnabled().
  virtual void Draw(DrawContext& ctx) = 0;
  // The axis-aligned box the drawing covers, in its space. Empty (width 0) when nothing shows.
  virtual Rect Bounds() const = 0;
  // True for drawables that the 2D lights should not darken (most UI). Default false.
  virtual bool Unlit() const { return false; }
  // How opaque the drawing is, 0 to 1, before any canvas group (its colour's alpha). Pointer
  // routing passes over drawings that show nothing. Default 1.
  virtual float Opacity() const { return 1.0f; }
  // Adds everything Draw depends on to the frame's signature (see draw_signature.h), so an
  // unchanged frame need not be drawn again. The default adds the frame number: a drawable that
  // does not say what it depends on is drawn every frame.
  virtual void AddToSignature(DrawSignature& sig) const;

  // Order of creation; ties in the sort fall back to it.
  std::uint64_t creationIndex() const { return creationIndex_; }
  int sortingLayerIndex() const;
  // The canvas that draws this drawable, or null for world drawables. Cached by transform version.
  Canvas* canvas() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::uint64_t creationIndex_;
  mutable Canvas* canvas_ = nullptr;
  mutable unsigned canvasVersion_ = ~0u;
  bool registered_ = false;
};

// Strict weak order of the world draw list.
bool DrawsBefore(const Drawable& a, const Drawable& b);

}  // namespace engine
