#pragma once
// Canvas: the root of a piece of user interface. Every Drawable below a canvas (images, text
// labels, raw images) is drawn by the canvas in hierarchy order: parents before children,
// siblings in order, each child's subtree after its elder siblings.
//
// Screen space (the default): the canvas covers the screen and sits on top of every camera's
// picture; canvases with a higher sortOrder draw later (on top), so a transition curtain on a
// canvas with a high sort order stays above everything. The canvas keeps its own transform at the
// middle of the screen, scaled by the scaler factor, so a child's transform.position() is in
// screen pixels with y UP from the bottom-left corner, and its local position is in canvas units
// (reference pixels, origin at the canvas centre).
//
// World space: the canvas is an ordinary world object; it joins the world draw list with its own
// sortingLayer/sortingOrder and is seen through the cameras. Its children use world units; its
// size is its RectTransform's (referenceResolution when it has none).
//
// Scaler (screen space): with scaleWithScreenSize the factor is
//   2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// so 0 matches the width, 1 the height; otherwise scaleFactor is used as it is.

#include "engine/render/draw_context.h"
#include "engine/render/drawable.h"

namespace engine {

class Canvas : public Drawable {
 public:
  enum class RenderMode { ScreenSpace, WorldSpace };

  RenderMode renderMode = RenderMode::ScreenSpace;
  int sortOrder = 0;
  bool scaleWithScreenSize = true;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;  // used as is when scaleWithScreenSize is false
  // World-space canvases are left out of the 2D lights unless this is true.
  bool lit = false;

  bool isScreenSpace() const { return renderMode == RenderMode::ScreenSpace; }
  // The factor from canvas units to screen pixels (screen space).
  float EffectiveScale() const;
  // The canvas's size in its own units (screen space: the screen divided by the scale).
  Vec2 size() const;
  // Puts a screen-space canvas's transform where the screen is. Done every LateUpdate and before
  // drawing and pointer routing (headless runs too, so UI positions never depend on drawing);
  // call it yourself after changing the screen size outside a frame.
  void UpdateLayout();
  // The mapping from this canvas's coordinate space to the screen (screen space only).
  ViewMapping ScreenMapping() const;

  void Draw(DrawContext& ctx) override;
  Rect Bounds() const override;
  bool Unlit() const override { return !lit; }
  void AddToSignature(DrawSignature& sig) const override;

  ~Canvas() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool registeredCanvas_ = false;
};

}  // namespace engine
