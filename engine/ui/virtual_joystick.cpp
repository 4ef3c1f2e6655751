#include "engine/ui/virtual_joystick.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void VirtualJoystick::OnPointerDown(const PointerEventData& e) {
  if (pointer_ >= 0) return;  // another finger already holds the stick
  pointer_ = e.pointerId;
  Steer(e.spacePosition);
}

void VirtualJoystick::OnPointerDrag(const PointerEventData& e) {
  if (e.pointerId == pointer_) Steer(e.spacePosition);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& e) {
  if (e.pointerId == pointer_) Release();
}

void VirtualJoystick::OnDisable() { Release(); }

void VirtualJoystick::Release() {
  pointer_ = -1;
  value_ = {};
  PlaceHandle();
}

void VirtualJoystick::Steer(Vec2 p) {
  Rect r = RectTransform::SpaceRect(gameObject());
  float reach = r.width * 0.5f * handleRange;
  if (reach <= 0) {
    value_ = {};
    return;
  }
  Vec2 v = (p - r.Center()) / reach;
  float length = v.Length();
  if (length > 1) v = v / length;
  if (length < deadZone) v = {};
  value_ = v;
  PlaceHandle();
}

// The knob is placed in the base's own rectangle, so it sits right also when the base is
// pinned to a screen corner by its anchor (which moves the rectangle, not the transform).
void VirtualJoystick::PlaceHandle() {
  GameObject* h = handle.Get();
  if (!h) return;
  Rect r = RectTransform::SpaceRect(gameObject());
  float reach = r.width * 0.5f * handleRange;
  Vec2 at = r.Center() + value_ * reach;
  Vec3 p = h->transform()->position();
  h->transform()->SetPosition({at.x, at.y, p.z});
}

void VirtualJoystick::LateUpdate() { PlaceHandle(); }

}  // namespace engine
