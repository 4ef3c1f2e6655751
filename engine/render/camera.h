#pragma once
// Camera: an orthographic view of the world. World y is up, screen y is down (pixels from the
// top-left of the window, like pointer positions).
//
// orthographicSize is half the visible height in world units (360 by design: the 1280x720 design
// screen shows one world unit per pixel). viewport is a normalised rectangle of the screen,
// x from the left and y from the BOTTOM (0..1). Cameras draw in order of depth (lowest first);
// each clears its viewport to backgroundColor unless clearMode is Nothing.
//
// Camera::main() is the enabled camera on an object tagged "MainCamera", else the first enabled
// camera created.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/draw_context.h"

namespace engine {

class Camera : public Component {
 public:
  enum class ClearMode { SolidColor, Nothing };

  float orthographicSize = 360.0f;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  Rect viewport{0, 0, 1, 1};
  float depth = 0;
  ClearMode clearMode = ClearMode::SolidColor;
  // Draws the world's drawables (false for cameras that only clear, like the letterbox matte).
  bool drawsWorld = true;

  ~Camera() override;
  static Camera* main();

  // The viewport in screen pixels (y down) for the current screen size.
  Rect pixelRect() const;
  ViewMapping Mapping() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec2 screen) const;
  // The visible world rectangle (minimum corner, y up).
  Rect VisibleWorldRect() const;
  float aspect() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool registered_ = false;
};

}  // namespace engine
