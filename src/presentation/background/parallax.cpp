#include "src/presentation/background/parallax.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"

namespace fennow::Background {

void Parallax::Awake() {
  // Taken before any camera follower has moved the camera to the hero, so the layers keep the
  // places the scene gave them relative to the camera's place in the scene file.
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
