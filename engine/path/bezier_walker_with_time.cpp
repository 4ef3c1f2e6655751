/*
 * Steps a fraction of the path's length towards 1 or 0, places the object at the matching distance
 * and raises the completion event once on arrival.
 */
#include "engine/path/bezier_walker_with_time.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/path/bezier_path.h"

namespace engine {

namespace path_detail {
void PlaceOnPath(Transform* t, BezierPath& path, float normalizedT, bool align, bool backwards);
}

void BezierWalkerWithTime::Update() {
  BezierPath* p = path.Get();
  if (!p) return;
  progress = mathf::Clamp01(progress);
  const float end = forward ? 1.0f : 0.0f;
  auto place = [&] {
    const float t = p->worldSpline().ParameterAtDistance(progress * p->WorldLength());
    path_detail::PlaceOnPath(transform(), *p, t, alignRotation, !forward);
  };
  if (progress != end) {
    done_ = false;
    // A frame of 0.02 s with travelTime 2 adds 0.01; a travelTime of 0 or less arrives in one
    // step.
    const float step = travelTime > 0 ? Time::DeltaTime() / travelTime : 1.0f;
    progress = std::clamp(progress + (forward ? step : -step), 0.0f, 1.0f);
    place();
  }
  if (progress == end && !done_) {
    done_ = true;
    place();
    onPathCompleted.Invoke();
  }
}

}  // namespace engine
