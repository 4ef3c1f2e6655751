#pragma once
// RectTransform: the rectangle of a UI element. Its centre of reference is the object's
// transform position (so tweens of position move the element); size is in the parent's units
// (canvas units below a screen-space canvas), scaled by the transform's scale.
//
// anchor shifts the element by (anchor - 0.5) times the parent's size, so (1, 0) pins an element's
// position to the parent's bottom-right corner whatever the screen's shape; stretch makes the
// element fill its parent (plus size as a margin, usually 0 or negative).

#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};   // where the transform position sits in the rectangle, y up
  Vec2 anchor{0.5f, 0.5f};  // in the parent rectangle, y up
  bool stretch = false;

  // The rectangle in the space of the canvas (screen-space: pixels, y up; world-space: world
  // units), axis aligned (rotation is ignored). Works on objects without a RectTransform too:
  // they get a 100 x 100 rectangle centred on their position, or their parent's when stretched.
  static Rect SpaceRect(const GameObject* go);
  // The point the pivot sits on (position plus the anchor offset).
  static Vec2 PivotPoint(const GameObject* go);
};

}  // namespace engine
