#pragma once
// Wren's stall under the player's hand: picks a piece up (touch, mouse, or a steered pointer
// holding Confirm), carries it trailing behind, drops it onto the grid or back into the tray, and
// presses the turn and hint buttons.

#include <string>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class Button;
class Collider2D;
class GameObject;
}  // namespace engine

namespace fennow::Minigames {
class CursorMovement;
}

namespace fennow::Minigames::Stall {

class PuzzleGrid;
class StallPiece;
class StallPiecePicker;

class WrenStallCursorBehaviour : public engine::Component {
 public:
  // Scene fields.
  engine::Ref<engine::GameObject> stall;
  engine::Ref<StallPiecePicker> piecesController;
  float pickPieceTime = 0.25f;

  CursorMovement* cursorController = nullptr;
  PuzzleGrid* stallGrid = nullptr;
  engine::Ref<StallPiece> currentPiece;
  engine::Ref<StallPiece> lastPieceSelected;
  engine::Ref<engine::Button> selectedButton;
  bool isHoldingConfirm = false;
  bool carryingPiece = false;
  bool wasSimulatingCursor = false;
  bool didSelect = false;
  bool didRelease = false;
  bool holdingButton = false;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void RotatePiece(const std::string& direction);
  // Reads this frame's select and release; true when the player just switched between pointing
  // and steering (what was held drops and the frame's input is dropped).
  bool manageSelectionInputs();

 private:
  void wipeSelections();
  void Touching(engine::Collider2D& other);
  void LookUnderTouch();
  void FollowTouch();
  bool Held() const { return isHoldingConfirm && currentPiece; }
};

}  // namespace fennow::Minigames::Stall
