/*
 * Turns pointer contact and presses into hovering, selecting and swapping stamps. Trigger
 * callbacks keep track of the stamp under the hand, and a touch looks its stamp up directly;
 * Update then passes the press to HandlePress, which acts on that stamp and the selected one. Two
 * locks hold input back: a flag that the manager sets between pictures, and a timer that runs
 * while a swap is moving.
 */
#include "src/minigames/stamp_puzzle/stamp_puzzle_cursor_behaviour.h"

#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/minigame_input.h"
#include "src/minigames/stamp_puzzle/puzzle_stamp.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle.h"

namespace fennow::Minigames::Stamps {

namespace {
// Searches upwards, so a collider on a child object still finds its stamp.
PuzzleStamp* StampOf(engine::Collider2D& c) {
  engine::GameObject* go = c.gameObject();
  return go ? go->GetComponentInParent<PuzzleStamp>(true) : nullptr;
}
}  // namespace

void StampPuzzleCursorBehaviour::Awake() {
  cursorController = gameObject()->GetComponent<CursorMovement>();
  if (engine::Transform* pointer = transform()->GetChild(0)) pointer->gameObject()->SetActive(false);
}

// Hands over the picture and lifts the lock together; until the first call the cursor does
// nothing, as the lock starts out set.
void StampPuzzleCursorBehaviour::GiveCurrentPuzzle(StampPuzzle* puzzle) {
  currentPuzzle = puzzle;
  inBetweenPuzzleBlock = false;
}

void StampPuzzleCursorBehaviour::BlockCursorAction() { inBetweenPuzzleBlock = true; }

void StampPuzzleCursorBehaviour::Update() {
  bool steering = cursorController && cursorController->simulatingCursor();
  bool touching = MinigameInput::AnyTouch();
  // The drawn hand only shows while it is steered; a finger or the mouse needs none.
  if (engine::Transform* pointer = transform()->GetChild(0))
    if (pointer->gameObject()->activeSelf() != (steering && !touching))
      pointer->gameObject()->SetActive(steering && !touching);
  // Comes before the countdown, so swap time still left when a picture is solved runs off only
  // after the next one is given.
  if (inBetweenPuzzleBlock) return;
  if (swapBlockTimer > 0) {
    swapBlockTimer -= engine::Time::DeltaTime();
    return;
  }
  // A finger or the mouse always presses; a steered hand also answers Confirm.
  bool press = MinigameInput::PointerDown() || (steering && MinigameInput::ConfirmDown());
  if (!press) return;
  // A finger can land without having hovered first, so the stamp under it becomes current here and
  // a single tap both hovers and presses.
  if (MinigameInput::AnyTouch()) {
    engine::Camera* cam = engine::Camera::main();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    int layer = engine::Layers::FromName("Stamp");
    if (cam && physics && layer >= 0) {
      engine::Vec2 world = cam->ScreenToWorldPoint(MinigameInput::PointerScreenPosition()).xy();
      for (engine::Collider2D* hit : physics->OverlapPointAll(world, engine::Layers::Bit(layer)))
        if (PuzzleStamp* s = StampOf(*hit)) {
          Hover(s);
          break;
        }
    }
  }
  HandlePress();
}

// With nothing selected, a press selects the current stamp and marks the others. With a selection,
// pressing empty space or a faded stamp cancels it, pressing the same stamp again deselects it,
// and pressing a neighbour swaps the two.
void StampPuzzleCursorBehaviour::HandlePress() {
  StampPuzzle* puzzle = currentPuzzle.Get();
  PuzzleStamp* current = currentStamp.Get();
  if (PuzzleStamp* selected = selectedStamp.Get()) {
    if (!current || current->IsFaded()) {
      if (puzzle) puzzle->RemoveShadersFromAll();
      selectedStamp.Reset();
    } else if (current == selected) {
      if (puzzle) puzzle->RemoveShadersFromAll();
      // Has to follow RemoveShadersFromAll, which would put the plain look back over the hover.
      current->SetHoverMaterial();
      selectedStamp.Reset();
    } else if (current->IsNeighbor()) {
      // Blocks presses and hover changes for as long as the two tweens run.
      swapBlockTimer = swapTime;
      selected->SwapWithPiece(current, swapTime);
      if (puzzle) puzzle->RemoveShadersFromAll();
      // The stamps are moving away from the hand, so the hover is forgotten too; OnTriggerStay2D
      // finds whichever stamp lies there once the lock ends.
      currentStamp.Reset();
      selectedStamp.Reset();
    }
    return;
  }
  if (current) {
    selectedStamp = current;
    current->SetSelectedMaterial();
    if (puzzle) puzzle->MarkNeighbors(current);
  }
}

void StampPuzzleCursorBehaviour::Hover(PuzzleStamp* stamp) {
  currentStamp = stamp;
  // A selected or faded stamp keeps its look but still becomes current, because HandlePress needs
  // to see it.
  if (stamp != selectedStamp.Get() && !stamp->IsFaded()) stamp->SetHoverMaterial();
}

void StampPuzzleCursorBehaviour::OnTriggerEnter2D(engine::Collider2D& other) {
  if (inputIsBlocked()) return;
  if (PuzzleStamp* s = StampOf(other)) Hover(s);
}

// Catches stamps whose enter event came while input was blocked, and the stamp still under the
// hand after another one was left.
void StampPuzzleCursorBehaviour::OnTriggerStay2D(engine::Collider2D& other) {
  if (inputIsBlocked()) return;
  if (PuzzleStamp* s = StampOf(other); s && s != currentStamp.Get()) Hover(s);
}

void StampPuzzleCursorBehaviour::OnTriggerExit2D(engine::Collider2D& other) {
  if (inputIsBlocked()) return;
  PuzzleStamp* leaving = StampOf(other);
  if (!leaving) return;
  PuzzleStamp* current = currentStamp.Get();
  if (current != selectedStamp.Get() && !leaving->IsFaded()) {
    // A neighbour gets its own look back, because SetDefaultMaterial would also clear the mark
    // that allows the swap.
    if (leaving->IsNeighbor()) leaving->SetNeighborMaterial();
    else leaving->SetDefaultMaterial();
  }
  // The next stamp's enter event may come before this exit, and that newer hover must stay.
  if (current == leaving) currentStamp.Reset();
}

}  // namespace fennow::Minigames::Stamps
