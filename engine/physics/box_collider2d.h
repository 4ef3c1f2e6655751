#pragma once
// An axis-aligned box in the object's space (turned and scaled with the object).

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};

 protected:
  bool LocalChanged() const override;
  void BuildLocal(WorldShape& local) override;

 private:
  Vec2 builtSize_{-1, -1};
  Vec2 builtOffset_{};
};

}  // namespace engine
