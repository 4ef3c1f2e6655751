/*
 * Projects half the screen's width and height through the main camera and drops the resulting
 * depth; without a main camera the result is a value-initialised vector.
 */
#include "src/world/interaction/screen_center.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace fennow::Interaction {

engine::Vec3 ScreenCenterWorld() {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return {};
  engine::Vec3 p = cam->ScreenToWorldPoint(
      {static_cast<float>(engine::Graphics::screenWidth() / 2), static_cast<float>(engine::Graphics::screenHeight() / 2)});
  return {p.x, p.y, 0};
}

}  // namespace fennow::Interaction
