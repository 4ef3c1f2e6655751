/*
 * Works out where a camera's view lands on the screen and converts points between world units and
 * pixels. The conversions build a fresh Mapping from the current screen size and transform, so
 * nothing has to be updated when either changes. Enabling and disabling put the camera on the
 * renderer's list and take it off.
 */
#include "engine/render/camera.h"

#include "engine/object/game_object.h"
#include "engine/render/graphics.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : Graphics::cameras()) {
    if (!c->isActiveAndEnabled() || !c->drawsWorld) continue;
    if (c->gameObject()->tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

Rect Camera::pixelRect() const {
  // On a 1280x720 screen the viewport {0, 0.5, 1, 0.5} gives y 0 and height 360, the top half.
  float w = static_cast<float>(Graphics::screenWidth()), h = static_cast<float>(Graphics::screenHeight());
  // viewport y counts from the bottom; pixel rects from the top.
  return {viewport.x * w, (1.0f - viewport.y - viewport.height) * h, viewport.width * w, viewport.height * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

ViewMapping Camera::Mapping() const {
  ViewMapping m;
  m.viewport = pixelRect();
  // Falls back to 1 for a vanishing size or an empty viewport, because ViewMapping divides by it.
  m.pixelsPerUnit = orthographicSize > 1e-6f ? m.viewport.height / (2.0f * orthographicSize) : 1.0f;
  if (m.pixelsPerUnit <= 0) m.pixelsPerUnit = 1.0f;
  if (const Transform* t = transform()) m.center = t->position().xy();
  return m;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const { return Mapping().ToScreen(world.xy()); }

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Vec2 p = Mapping().FromScreen(screen);
  float z = transform() ? transform()->position().z : 0.0f;
  return {p.x, p.y, z};
}

Rect Camera::VisibleWorldRect() const { return Mapping().VisibleArea(); }

Camera::~Camera() { OnDisable(); }

void Camera::OnEnable() {
  if (!registered_) {
    Graphics::Register(this);
    registered_ = true;
  }
}
void Camera::OnDisable() {
  if (registered_) {
    Graphics::Unregister(this);
    registered_ = false;
  }
}
void Camera::OnDestroy() { OnDisable(); }

}  // namespace engine
