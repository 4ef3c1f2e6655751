#pragma once
// Moves its object along a BezierPath at a constant speed along the curve (world units per
// second; a negative speed walks back towards the start). When it reaches the end it is
// heading for, it stops there and raises onPathCompleted once; changing the speed's sign (or
// the distance) sets it off again.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_event.h"

namespace engine {

class BezierPath;

class BezierWalker : public Component {
 public:
  Ref<BezierPath> path;
  float speed = 1;
  float distance = 0;          // along the curve from its start, world units
  bool alignRotation = false;  // turn the object to face along the curve
  SceneEvent onPathCompleted;

  // Puts the walker at a normalised point of the path's length (0 start, 1 end).
  void SetProgress(float fraction);
  float Progress();  // 0..1 along the length, 0 without a path
  void SetSpeed(float s) { speed = s; }
  void Reverse() { speed = -speed; }

  void Update() override;

 private:
  void Place(BezierPath& p);
  bool done_ = false;
};

}  // namespace engine
