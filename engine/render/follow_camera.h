#pragma once
// FollowCamera: moves its object (a camera) after a target in LateUpdate, smoothly, inside
// optional world bounds. Switch it off (SetEnabled(false)) to hold or move the camera by hand;
// switching it on again snaps straight onto the target, with no glide.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {

class FollowCamera : public Component {
 public:
  Ref<GameObject> target;
  Vec2 offset{0, 0};
  // Seconds to close most of the gap (0 follows rigidly).
  float smoothTime = 0.15f;
  bool followX = true;
  bool followY = false;
  // When useBounds, the camera's centre stays within [boundsMin, boundsMax].
  bool useBounds = false;
  Vec2 boundsMin{-1e9f, -1e9f};
  Vec2 boundsMax{1e9f, 1e9f};

  // Jumps onto the target now.
  void Snap();

  void OnEnable() override;
  void LateUpdate() override;

 private:
  Vec2 Goal() const;
  bool snapNext_ = true;
};

}  // namespace engine
