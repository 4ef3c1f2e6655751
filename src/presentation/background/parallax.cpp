#include "src/presentation/background/parallax.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

namespace fennow::Background {

void Parallax::Start() {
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
