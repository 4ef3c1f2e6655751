#pragma once
// VirtualJoystick: an on-screen stick. Put it on a UI element with a raycast-target image (the
// base); a pointer that goes down on the base steers it until it comes up. value() is the
// offset of that pointer from the base's centre, in units of the handle's reach, clamped to a
// circle of radius 1 (x right, y up); the optional handle child follows it. Other fingers
// pressing elsewhere do not disturb the pointer that holds the stick.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class VirtualJoystick : public Component, public DragHandler {
 public:
  // The knob that follows the pointer (usually a child with an image that is not a raycast
  // target); it sits at the base's centre plus value() times its reach.
  Ref<GameObject> handle;
  // How far the handle can go, as a fraction of the base's half width.
  float handleRange = 1.0f;
  // Offsets shorter than this (0..1) read as 0.
  float deadZone = 0.0f;

  Vec2 value() const { return value_; }
  float Horizontal() const { return value_.x; }
  float Vertical() const { return value_.y; }
  bool IsHeld() const { return pointer_ >= 0; }
  // Lets go: value 0, handle back in the centre.
  void Release();

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Steer(Vec2 spacePoint);
  void PlaceHandle();
  int pointer_ = -1;
  Vec2 value_;
};

}  // namespace engine
