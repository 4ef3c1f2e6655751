#pragma once
// The hand on the stamps: hovers one, selects it, and swaps it with a neighbour on the second
// press; locked between pictures and for a moment after each swap.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Collider2D;
}

namespace fennow::Minigames {
class CursorMovement;
}

namespace fennow::Minigames::Stamps {

class PuzzleStamp;
class StampPuzzle;

class StampPuzzleCursorBehaviour : public engine::Component {
 public:
  // Scene fields.
  float swapTime = 0.5f;

  engine::Ref<PuzzleStamp> currentStamp;
  engine::Ref<PuzzleStamp> selectedStamp;
  float swapBlockTimer = 0;
  engine::Ref<StampPuzzle> currentPuzzle;
  CursorMovement* cursorController = nullptr;
  bool inBetweenPuzzleBlock = true;

  bool inputIsBlocked() const { return swapBlockTimer > 0 || inBetweenPuzzleBlock; }

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void GiveCurrentPuzzle(StampPuzzle* puzzle);
  void BlockCursorAction();
  // The press of this frame on whatever stamp is current.
  void HandlePress();

 private:
  void Hover(PuzzleStamp* stamp);
};

}  // namespace fennow::Minigames::Stamps
