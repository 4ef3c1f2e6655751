#pragma once
// A circle around the offset. Under a non-uniform scale it stays round, with the larger scale.

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

 protected:
  bool LocalChanged() const override;
  void BuildLocal(WorldShape& local) override;

 private:
  float builtRadius_ = -1;
  Vec2 builtOffset_{};
};

}  // namespace engine
