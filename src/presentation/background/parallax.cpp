#include "src/presentation/background/parallax.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"

namespace fennow::Background {

namespace {
// The scene's main camera even before it is enabled: tagged "MainCamera", else the first one.
engine::Camera* SceneCamera() {
  engine::Camera* first = nullptr;
  for (engine::Camera* c : engine::World::Get().FindObjectsOfType<engine::Camera>(true)) {
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}
}  // namespace

void Parallax::Awake() {
  // The layers are laid out for the camera where the scene file puts it. Take both places now,
  // while the scene wakes: a transition may move the camera to the hero before any Start runs.
  thisInitialX = transform()->position().x;
  engine::Camera* camera = SceneCamera();
  cameraInitialX = camera ? camera->transform()->position().x : 0;
}

void Parallax::Start() {
  thisCamera = engine::Camera::main();
  started = true;
}

float Parallax::cameraDeltaX() const {
  // The camera may be gone while the scene unloads: no movement then.
  if (!thisCamera || thisCamera != engine::Camera::main()) return 0;
  return thisCamera->transform()->position().x - cameraInitialX;
}

void Parallax::FixedUpdate() {
  if (started) place();
}

void Parallax::place() {
  const engine::Vec3 p = transform()->position();
  transform()->SetPosition({thisInitialX - cameraDeltaX() * (parallax - 1), p.y, 0});
}

}  // namespace fennow::Background
