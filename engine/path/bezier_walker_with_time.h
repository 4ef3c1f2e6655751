#pragma once
// Moves its object along a BezierPath so that the whole path takes travelTime seconds, at a
// constant speed along the curve, from `progress` (the fraction of the length, 0..1) in the
// direction `forward` says. Arriving at the end it heads for (1 forward, 0 backward) it stops
// and raises onPathCompleted once; setting progress or direction again sets it off again.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_event.h"

namespace engine {

class BezierPath;

class BezierWalkerWithTime : public Component {
 public:
  Ref<BezierPath> path;
  float travelTime = 1;
  float progress = 0;
  bool forward = true;
  bool alignRotation = false;
  SceneEvent onPathCompleted;

  void SetProgress(float p) { progress = p; }
  void SetForward(bool f) { forward = f; }

  void Update() override;

 private:
  bool done_ = false;
};

}  // namespace engine
