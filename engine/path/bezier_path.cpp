/*
 * Keeps a local spline built from the public fields and a world spline built from the local one,
 * each rebuilt only when asked for and out of date. Field edits are found by comparing with a
 * snapshot, moves by the transform's version.
 */
#include "engine/path/bezier_path.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"

namespace engine {

const BezierSpline& BezierPath::localSpline() {
  // The flag is needed because a new path's empty fields already equal the empty snapshot.
  if (!localBuilt_ || FieldsChanged()) {
    builtPoints_ = points;
    builtClosed_ = closed;
    local_.Set(points, closed);
    localBuilt_ = true;
    worldBuilt_ = false;
  }
  return local_;
}

const BezierSpline& BezierPath::worldSpline() {
  const BezierSpline& local = localSpline();
  Transform* t = transform();
  if (!t) return local;
  const unsigned version = t->version();
  if (worldBuilt_ && version == worldVersion_) return world_;
  // Three probes capture the whole chain: at (5, 0), turned 90 degrees and scaled by 2, o is (5,
  // 0) and the x axis (0, 2).
  Vec3 o = t->TransformPoint({0, 0, 0});
  Vec3 x = t->TransformPoint({1, 0, 0});
  Vec3 y = t->TransformPoint({0, 1, 0});
  world_ = local.Transformed(o.xy(), (x - o).xy(), (y - o).xy());
  worldVersion_ = version;
  worldBuilt_ = true;
  return world_;
}

bool BezierPath::LoadJson(const std::string& text, const std::string& sourceName) {
  std::string why;
  auto spline = BezierSpline::FromJson(text, &why);
  if (!spline) {
    Log::Error("[BezierPath] " + sourceName + ": " + why);
    return false;
  }
  points = spline->points();
  closed = spline->closed();
  return true;
}

bool BezierPath::LoadFile(const std::string& path) {
  auto text = Files::ReadText(path, 4u * 1024u * 1024u);
  if (!text) {
    Log::Error("[BezierPath] cannot read " + path);
    return false;
  }
  return LoadJson(*text, path);
}

}  // namespace engine
