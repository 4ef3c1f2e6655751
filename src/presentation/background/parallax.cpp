#include "src/presentation/background/parallax.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

namespace fennow::Background {

void Parallax::Start() {
  // Cameras that follow the hero move first in their late update, after every Start: the camera
  // is still where the scene file put it, the place the layers were laid out for.
  thisCamera = engine::Camera::main();
  thisInitialX = transform()->position().x;
  cameraInitialX = thisCamera ? thisCamera->transform()->position().x : 0;
  started_ = true;
}

float Parallax::cameraDeltaX() const {
  // The camera may be gone while the scene unloads: no movement then.
  if (!thisCamera || thisCamera != engine::Camera::main()) return 0;
  return thisCamera->transform()->position().x - cameraInitialX;
}

void Parallax::FixedUpdate() {
  if (started_) place();
}

void Parallax::place() {
  const engine::Vec3 p = transform()->position();
  transform()->SetPosition({thisInitialX - cameraDeltaX() * (parallax - 1), p.y, 0});
}

}  // namespace fennow::Background
