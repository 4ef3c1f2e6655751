#pragma once
// A scene exit: Confirm takes the hero to targetScene, placed at targetPosition.

#include <string>

#include "engine/core/math.h"
#include "src/world/interaction/interactable.h"

namespace fennow::Interaction {

class LevelTransition : public Interactable {
 public:
  std::string targetScene;
  engine::Vec2 targetPosition{0, 0};
  bool beginFlipped = false;

  void onInteraction() override;
};

}  // namespace fennow::Interaction
