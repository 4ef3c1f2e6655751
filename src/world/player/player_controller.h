#pragma once
// The hero's controller. For now only what the rest of the game switches and reads: the one
// movement switch, the multi-speaker dialogue mark, and the scene's instance slot. Movement,
// walking to a spot and the animator hand-off grow here.

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace fennow::Player {

class PlayerController : public engine::Component {
 public:
  // The hero may steer and interact. Dialogue, interactions, the map, the tea book and pause
  // switch it off and on again.
  bool movementEnabled = true;
  // A conversation with several speakers is running.
  bool IsInMultiTargetDialogue = false;

  static PlayerController* Instance() { return instance; }
  bool MovementEnabled() const { return movementEnabled; }
  bool GetMovementEnabled() const { return movementEnabled; }

  void Awake() override {
    if (instance && instance != this) {
      engine::Destroy(gameObject());
      return;
    }
    instance = this;
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline PlayerController* instance = nullptr;
};

}  // namespace fennow::Player
