/*
 * Moves the camera's object toward a goal built from the target, the followed axes and the bounds.
 * OnEnable asks for a snap, and the next LateUpdate with a target carries it out; later updates
 * ease toward the goal.
 */
#include "engine/render/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/object/game_object.h"

namespace engine {

Vec2 FollowCamera::Goal() const {
  Vec3 here = transform()->position();
  Vec2 goal = here.xy();
  if (GameObject* t = target.Get()) {
    Vec2 tp = t->transform()->position().xy() + offset;
    if (followX) goal.x = tp.x;
    if (followY) goal.y = tp.y;
  }
  if (useBounds) {
    // An upper bound below the lower one is raised to it, since std::clamp needs ordered limits.
    goal.x = std::clamp(goal.x, boundsMin.x, std::max(boundsMin.x, boundsMax.x));
    goal.y = std::clamp(goal.y, boundsMin.y, std::max(boundsMin.y, boundsMax.y));
  }
  return goal;
}

void FollowCamera::Snap() {
  Vec3 p = transform()->position();
  Vec2 g = Goal();
  transform()->SetPosition({g.x, g.y, p.z});
  snapNext_ = false;
}

void FollowCamera::OnEnable() { snapNext_ = true; }

void FollowCamera::LateUpdate() {
  if (!target) return;
  if (snapNext_) {
    Snap();
    return;
  }
  Vec3 p = transform()->position();
  Vec2 g = Goal();
  float dt = Time::DeltaTime();
  Vec2 now = g;
  // With smoothTime 0.15 and a 1/60 s frame, k is about 0.105.
  if (smoothTime > 0 && dt > 0) {
    // Exponential approach: about 95 % of the gap closes in smoothTime * 3.
    float k = 1.0f - std::exp(-dt / smoothTime);
    now = Vec2::Lerp(p.xy(), g, k);
  }
  transform()->SetPosition({now.x, now.y, p.z});
}

}  // namespace engine
