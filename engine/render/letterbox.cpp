/*
 * Fits a camera's viewport to a fixed aspect ratio and adds a matte camera that clears behind it.
 * Awake creates the matte, then LateUpdate reapplies viewport and colour, so screen and field
 * changes are picked up.
 */
#include "engine/render/letterbox.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace engine {

// With a 16:9 target, a 4:3 screen has s = 0.75 and gets {0, 0.125, 1, 0.75}.
Rect Letterbox::ViewportFor(float w, float h, float target) {
  if (w <= 0 || h <= 0 || target <= 0) return {0, 0, 1, 1};
  float s = (w / h) / target;
  if (s < 1.0f) return {0, (1.0f - s) * 0.5f, 1, s};
  float inv = 1.0f / s;
  return {(1.0f - inv) * 0.5f, 0, inv, 1};
}

void Letterbox::Awake() {
  auto* matte = GameObject::Create("Letterbox Matte");
  // It lives and dies with the camera's scene.
  auto* cam = matte->AddComponent<Camera>();
  // Cameras draw in depth order, so the matte clears first.
  cam->depth = -100;
  cam->backgroundColor = matteColor;
  cam->drawsWorld = false;
  matte_ = matte;
  Apply();
}

void Letterbox::LateUpdate() { Apply(); }

void Letterbox::Apply() {
  if (GameObject* m = matte_.Get())
    if (auto* c = m->GetComponent<Camera>()) c->backgroundColor = matteColor;
  Camera* cam = gameObject()->GetComponent<Camera>();
  if (!cam) return;
  cam->viewport = ViewportFor(static_cast<float>(Graphics::screenWidth()), static_cast<float>(Graphics::screenHeight()),
                              targetAspect);
}

void Letterbox::OnDestroy() {
  if (GameObject* m = matte_.Get()) Destroy(m);
}

}  // namespace engine
