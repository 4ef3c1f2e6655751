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

void VirtualJoystick::PlaceHandle() {
  GameObject* h = handle.Get();
  if (!h) return;
  const auto* rt = gameObject()->GetComponent<RectTransform>();
  float localReach = (rt ? rt->size.x : 100.0f) * 0.5f * handleRange;
  Vec3 lp = h->transform()->localPosition();
  h->transform()->SetLocalPosition({value_.x * localReach, value_.y * localReach, lp.z});
}

}  // namespace engine
