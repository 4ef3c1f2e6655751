#pragma once
// Letterbox: keeps a camera's picture at a fixed aspect ratio (16:9 by default) with bars on
// screens of another shape. Put it on the camera's object; on creation and every frame it sizes
// that camera's viewport, and the first time it adds a camera behind (depth -100) that only
// clears to the matte colour, so the bars are black.
//
//   screen narrower than the target (4:3): full width, height s, bars above and below
//   screen wider (21:9):                   full height, width 1/s, bars left and right
// with s = (screen width / screen height) / target ratio.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {

class Camera;

class Letterbox : public Component {
 public:
  float targetAspect = 16.0f / 9.0f;
  Color matteColor = Color::Black();

  // The viewport (normalised, y from the bottom) that keeps targetAspect on a screen of this size.
  static Rect ViewportFor(float screenWidth, float screenHeight, float targetAspect);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  // Sizes the camera now (also done every frame).
  void Apply();

 private:
  Ref<GameObject> matte_;
};

}  // namespace engine
