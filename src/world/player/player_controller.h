#pragma once
// PlayerController: the hero's access point and the one switch that lets the player steer.
// Stand-in until the hero's controller lands: the instance slot and the two switches that
// conversations and interactions read and write.

#include <string>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace fennow::Player {

class PlayerController : public engine::Component {
 public:
  static PlayerController* Instance() { return instance; }

  bool movementEnabled = true;
  bool IsInMultiTargetDialogue = false;

  bool MovementEnabled() const { return movementEnabled; }
  bool GetMovementEnabled() const { return movementEnabled; }
  void SetMovementEnabled(bool value, const std::string& memberName = "") { movementEnabled = value; }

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
