#pragma once
// A stand-in minigame: three seconds after it starts it writes its flag and goes back.

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace fennow::Minigames {

class MinigamePlaceholder : public engine::Component {
 public:
  // Scene fields.
  std::string flagName;
  int flagValue = 0;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;

  void Start() override;

 private:
  engine::Routine Complete();
};

}  // namespace fennow::Minigames
