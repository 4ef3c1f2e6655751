#pragma once
// Whether the hero stands close to any of the scene's characters (he turns shy then).

#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::GameManagement {

class ShyAnimationCheck : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> charactersInScene;

  // True when an active character is closer than minRadiusForShy (straight line, in 3D).
  bool IsInShyDistance(engine::Vec3 fennowPosition, float minRadiusForShy) const;
};

}  // namespace fennow::GameManagement
