#pragma once
// A bezier spline held in its object's space: it moves, turns and scales with the object.
// Fields are data (change them at any time); the world-space curve is rebuilt when it is next
// asked for after a change of the fields or of the transform.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/path/bezier_spline.h"

namespace engine {

class BezierPath : public Component {
 public:
  std::vector<BezierPoint> points;  // in the object's space
  bool closed = false;

  const BezierSpline& localSpline();
  const BezierSpline& worldSpline();

  Vec2 WorldPoint(float t) { return worldSpline().Evaluate(t); }
  Vec2 WorldTangent(float t) { return worldSpline().Tangent(t); }
  float WorldLength() { return worldSpline().Length(); }
  BezierSpline::Nearest NearestWorldPoint(Vec2 worldPoint, int accuracy = 100) {
    return worldSpline().NearestPoint(worldPoint, accuracy);
  }

  // Replaces the points with the data form of bezier_spline.h; false (and a logged error
  // naming the source) when the data is bad, leaving the path as it was.
  bool LoadJson(const std::string& text, const std::string& sourceName = "data");
  bool LoadFile(const std::string& path);

 private:
  bool FieldsChanged() const { return points != builtPoints_ || closed != builtClosed_; }
  BezierSpline local_, world_;
  std::vector<BezierPoint> builtPoints_;
  bool builtClosed_ = false;
  bool localBuilt_ = false;
  bool worldBuilt_ = false;
  unsigned worldVersion_ = 0;
};

}  // namespace engine
