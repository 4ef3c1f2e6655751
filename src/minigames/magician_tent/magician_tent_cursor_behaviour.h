#pragma once
// The magician tent's pointer: a tap or a click finds the object under it, and a pointer steered
// with the keys or a pad finds the one it covers on Confirm.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::Minigames {
class CursorMovement;
}

namespace fennow::Minigames::MagicianTent {

class TentObject;

class MagicianTentCursorBehaviour : public engine::Component {
 public:
  engine::Ref<TentObject> currentObject;
  engine::Ref<CursorMovement> cursorController;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // The object a finger or the mouse lands on: the first collider under the pointer that
  // carries one.
  static TentObject* ObjectUnderPointer();
};

}  // namespace fennow::Minigames::MagicianTent
