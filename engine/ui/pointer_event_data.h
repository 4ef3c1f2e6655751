#pragma once
// What a pointer hook hears (Component::OnPointerEnter/Exit/Down/Up/Click): which pointer, where
// it is and where it went down. Positions are screen pixels, origin top-left, y down; the mouse
// is pointer 0 and fingers count from 1.

#include "engine/core/math.h"
#include "engine/object/handle.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // now
  Vec2 pressPosition;  // where it went down
  Vec2 delta;          // moved since the last frame
  // The pointer's position in the space the hit object's transform lives in: screen pixels with
  // y up for screen-space canvases (see canvas.h), world units otherwise.
  Vec2 spacePosition;
  Ref<GameObject> pointerEnter;  // the object under the pointer
  Ref<GameObject> pointerPress;  // the object it went down on
  bool held = false;
};

}  // namespace engine
