#pragma once
// A closed outline of points in the object's space (either winding; concave outlines are split
// into convex pieces). Fewer than three distinct points, or a self-crossing outline, is a logged
// error and the collider touches nothing (or only its convex pieces found before the crossing).

#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;

 protected:
  bool LocalChanged() const override;
  void BuildLocal(WorldShape& local) override;

 private:
  std::vector<Vec2> builtPoints_;
  Vec2 builtOffset_{};
  bool built_ = false;
};

}  // namespace engine
