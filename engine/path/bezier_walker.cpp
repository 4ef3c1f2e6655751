/*
 * Keeps a distance along the path, advances it by speed each frame and places the object at the
 * matching point. Place converts the distance to a spline parameter through the arc-length lookup,
 * so the pace stays even on uneven segments. A change of distance or speed from outside takes
 * effect at the next Update.
 */
#include "engine/path/bezier_walker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/path/bezier_path.h"

namespace engine {

namespace path_detail {
void PlaceOnPath(Transform* t, BezierPath& path, float normalizedT, bool align, bool backwards) {
  const Vec3 old = t->position();
  t->SetPosition(Vec3{path.WorldPoint(normalizedT), old.z});
  if (align) {
    Vec2 dir = path.WorldTangent(normalizedT);
    if (backwards) dir = -dir;
    if (dir.SqrLength() > 0) t->SetRotation(std::atan2(dir.y, dir.x) * kRad2Deg);
  }
}
}  // namespace path_detail

void BezierWalker::SetProgress(float fraction) {
  BezierPath* p = path.Get();
  distance = p ? mathf::Clamp01(fraction) * p->WorldLength() : 0;
}

float BezierWalker::Progress() {
  BezierPath* p = path.Get();
  const float len = p ? p->WorldLength() : 0;
  return len > 0 ? mathf::Clamp01(distance / len) : 0;
}

void BezierWalker::Place(BezierPath& p) {
  const float t = p.worldSpline().ParameterAtDistance(distance);
  path_detail::PlaceOnPath(transform(), p, t, alignRotation, speed < 0);
}

void BezierWalker::Update() {
  BezierPath* p = path.Get();
  if (!p) return;
  const float length = p->WorldLength();
  distance = std::clamp(distance, 0.0f, length);
  auto atEnd = [&] { return (speed > 0 && distance >= length) || (speed < 0 && distance <= 0); };
  if (!atEnd()) {
    done_ = false;
    distance = std::clamp(distance + speed * Time::DeltaTime(), 0.0f, length);
    Place(*p);
  }
  // done_ is set before the event, so it is raised once; it is cleared when the walker next moves
  // off.
  if (atEnd() && !done_) {
    done_ = true;
    Place(*p);
    onPathCompleted.Invoke();
  }
}

}  // namespace engine
