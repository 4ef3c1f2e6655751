#pragma once
// The card that opens every minigame: it tells the player what to do, shows its start prompt
// after buttonTimer seconds, and on Confirm (or a click or touch) fades and slides away and wakes
// the minigame's root object.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
}

namespace fennow::Minigames {

class MinigameInstructions : public engine::Component {
 public:
  // Scene fields.
  float buttonTimer = 0;
  float slideOutTime = 0;
  float slideOutTarget = -320;
  engine::Ref<engine::GameObject> minigame;
  bool buttonActive = false;

  void Start() override;
  void Update() override;

 private:
  engine::Routine ButtonTimer();
  engine::Routine SlideOut();
};

}  // namespace fennow::Minigames
