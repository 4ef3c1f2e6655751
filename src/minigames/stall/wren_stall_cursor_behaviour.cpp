/*
 * Turns touch, mouse, stick and key input into picking up, carrying, dropping and turning pieces,
 * and into pressing buttons. Trigger events and LookUnderTouch set currentPiece or selectedButton,
 * the thing under the pointer. Each Update first settles the input mode, then moves the held
 * piece, and only then handles a press or a release. A drop either places the piece or sends it
 * home, and lastPieceSelected remembers which piece RotatePiece should turn.
 */
#include "src/minigames/stall/wren_stall_cursor_behaviour.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/minigame_input.h"
#include "src/minigames/stall/puzzle_grid.h"
#include "src/minigames/stall/stall_piece.h"
#include "src/minigames/stall/stall_piece_picker.h"

namespace fennow::Minigames::Stall {

namespace {
// Searches upward from the collider's object, so a collider on a child of the piece also finds it.
StallPiece* PieceOf(engine::Collider2D& c) {
  engine::GameObject* go = c.gameObject();
  return go ? go->GetComponentInParent<StallPiece>(true) : nullptr;
}

// A layer name the project does not define gives a negative number and is skipped; if neither
// exists the mask is 0 and LookUnderTouch finds nothing.
engine::LayerMask TouchLayers() {
  engine::LayerMask mask = 0;
  for (const char* name : {"UI", "TransparentFX"})
    if (int layer = engine::Layers::FromName(name); layer >= 0) mask |= engine::Layers::Bit(layer);
  return mask;
}
}  // namespace

void WrenStallCursorBehaviour::Awake() {
  cursorController = gameObject()->GetComponent<CursorMovement>();
  if (engine::GameObject* s = stall.Get()) stallGrid = s->GetComponent<PuzzleGrid>();
  // The drawn pointer only shows while it is steered; a finger or the mouse needs none.
  if (engine::Transform* pointer = transform()->GetChild(0)) pointer->gameObject()->SetActive(false);
}

// A carried piece flies home, but it stays in lastPieceSelected, so it can still be turned and
// keeps its full opacity while the others fade.
void WrenStallCursorBehaviour::wipeSelections() {
  didSelect = didRelease = isHoldingConfirm = false;
  StallPiece* piece = currentPiece.Get();
  if (piece && carryingPiece) piece->ResetLocation();
  carryingPiece = false;
  if (piece) lastPieceSelected = piece;
  currentPiece.Reset();
  if (StallPiece* last = lastPieceSelected.Get())
    if (StallPiecePicker* picker = piecesController.Get()) picker->ApplyFadeToPieces(last);
}

bool WrenStallCursorBehaviour::manageSelectionInputs() {
  // The player points (a finger or the mouse, which always pick up) or steers (the stick or
  // keys, then Confirm picks up too) until the other kind of input is used. Switching drops what
  // was held and the frame's input.
  bool pointing = MinigameInput::AnyTouch() || MinigameInput::PointerDown() || MinigameInput::PointerUp();
  bool steering = MinigameInput::AxisRaw("horizontal") != 0 || MinigameInput::AxisRaw("vertical") != 0 ||
                  MinigameInput::ConfirmDown();
  // Pointing wins when both kinds of input arrive in one frame, and a frame with neither keeps the
  // present mode.
  bool simulated = pointing ? false : steering ? true : wasSimulatingCursor;
  if (simulated != wasSimulatingCursor) {
    wipeSelections();
    wasSimulatingCursor = simulated;
    return true;
  }
  // The pointer's own button counts in both modes, Confirm only while steering.
  didSelect = MinigameInput::PointerDown() || (simulated && MinigameInput::ConfirmDown());
  didRelease = MinigameInput::PointerUp() || (simulated && MinigameInput::ConfirmUp());
  return false;
}

void WrenStallCursorBehaviour::FollowTouch() {
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::Vec2 world = cam->ScreenToWorldPoint(MinigameInput::PointerScreenPosition()).xy();
    // Only x and y follow the pointer; z stays, so the hand keeps its depth.
    transform()->SetPosition({world.x, world.y, transform()->position().z});
  }
}

// A finger can land anywhere without having moved across the scene, so what the triggers last
// reported may be stale. The old finds are cleared and the physics world is asked directly; the
// first hit that yields a piece or a button ends the search.
void WrenStallCursorBehaviour::LookUnderTouch() {
  currentPiece.Reset();
  selectedButton.Reset();
  engine::Camera* cam = engine::Camera::main();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  engine::LayerMask mask = TouchLayers();
  FollowTouch();
  if (!cam || !physics || !mask) return;
  engine::Vec2 world = cam->ScreenToWorldPoint(MinigameInput::PointerScreenPosition()).xy();
  for (engine::Collider2D* hit : physics->OverlapPointAll(world, mask)) {
    Touching(*hit);
    if (currentPiece || selectedButton) return;
  }
}

void WrenStallCursorBehaviour::Update() {
  bool changed = manageSelectionInputs();
  if (engine::Transform* pointer = transform()->GetChild(0))
    if (pointer->gameObject()->activeSelf() != wasSimulatingCursor)
      pointer->gameObject()->SetActive(wasSimulatingCursor);
  // A finger carries the hand with it, whichever way the pointer is driven.
  if (MinigameInput::AnyTouch()) FollowTouch();

  StallPiece* piece = currentPiece.Get();
  // Each frame replaces the previous follow tween with one toward the pointer's new place. Its
  // target is set to the piece so that this kill, and the one before placing, can find it. A
  // blocked piece is not moved, so it finishes its flight home undisturbed.
  if (piece && isHoldingConfirm && piece->availableToPick) {
    engine::Vec3 at = transform()->position();
    engine::Tweens::KillByTarget(static_cast<const void*>(piece));
    engine::Tweens::Move(piece->transform(), {at.x, at.y, piece->transform()->position().z}, pickPieceTime)
        .SetTarget(static_cast<const void*>(piece))
        .SetLink(piece);
    carryingPiece = true;
  } else {
    carryingPiece = false;
  }
  // On a change of input mode the press and release flags were just cleared, and the frame ends
  // here.
  if (changed) return;

  StallPiecePicker* picker = piecesController.Get();
  if (didSelect) {
    if (MinigameInput::AnyTouch()) LookUnderTouch();
    isHoldingConfirm = true;
    // A button under the pointer goes before a piece, and clearing isHoldingConfirm keeps the
    // press from dragging a piece along.
    if (selectedButton) {
      isHoldingConfirm = false;
      // A steered pointer presses on release; a finger or the mouse clicks the button itself.
      if (cursorController && cursorController->simulatingCursor()) holdingButton = true;
    } else if (StallPiece* p = currentPiece.Get()) {
      // Lifts the piece to order 3 while it is carried; placing it, or the end of its flight home,
      // puts it back to 1.
      if (engine::SpriteRenderer* sprite = p->Sprite()) sprite->sortingOrder = 3;
      if (picker) picker->ApplyFadeToPieces(p);
      p->PlaySelectedSoundEffect();
    } else {
      // A press on empty ground deselects: RotatePiece then has nothing to turn, and the tray
      // returns to full opacity.
      lastPieceSelected.Reset();
      engine::Log::Info("last piece set to null");
      if (picker) picker->RemoveFadeFromPieces();
    }
    return;
  }
  if (!didRelease) return;
  if (holdingButton) {
    // Sliding off the button before release clears holdingButton in OnTriggerExit2D, which cancels
    // the press.
    if (engine::Button* button = selectedButton.Get()) button->Press();
    holdingButton = false;
  }
  // carryingPiece was set earlier in this same Update, as isHoldingConfirm is cleared only at the
  // end of the release.
  if (StallPiece* p = currentPiece.Get(); p && carryingPiece) {
    if (p->ReadyForAllocation()) {
      if (engine::SpriteRenderer* sprite = p->Sprite()) sprite->sortingOrder = 1;
      // The follow tween has to stop before the piece snaps into place, or it would pull it back
      // toward the pointer.
      engine::Tweens::KillByTarget(static_cast<const void*>(p));
      p->AllocatePiece();
      if (p->IsInStall()) {
        if (picker) picker->RemoveFadeFromPieces();
        // A placed piece is no longer the one to turn; turning it would move its cells off the
        // points it owns.
        lastPieceSelected.Reset();
      }
    } else {
      // A piece that did not fit stays selected, so the player can turn it in the tray and try
      // again.
      lastPieceSelected = p;
      if (picker) picker->ApplyFadeToPieces(p);
      p->ResetLocation();
    }
  }
  isHoldingConfirm = false;
}

void WrenStallCursorBehaviour::RotatePiece(const std::string& direction) {
  if (StallPiece* piece = lastPieceSelected.Get()) piece->RotateInDirection(direction);
}

void WrenStallCursorBehaviour::OnTriggerEnter2D(engine::Collider2D& other) { Touching(other); }
void WrenStallCursorBehaviour::OnTriggerStay2D(engine::Collider2D& other) { Touching(other); }

// A piece is looked for first, and its collider never counts as a button. While Held() is true,
// other pieces that are brushed do not replace the current one.
void WrenStallCursorBehaviour::Touching(engine::Collider2D& other) {
  if (StallPiece* piece = PieceOf(other)) {
    if (!Held()) currentPiece = piece;
    return;
  }
  if (engine::GameObject* go = other.gameObject())
    if (auto* button = go->GetComponent<engine::Button>()) selectedButton = button;
}

void WrenStallCursorBehaviour::OnTriggerExit2D(engine::Collider2D& other) {
  if (StallPiece* piece = PieceOf(other)) {
    // A carried piece trails behind the pointer and can lose contact with it, so leaving its
    // collider does not drop it while Held() is true. Leaving some other piece does not clear the
    // current one either.
    if (!Held() && currentPiece.Get() == piece) currentPiece.Reset();
    return;
  }
  engine::GameObject* go = other.gameObject();
  bool wasButton = go && go->GetComponent<engine::Button>();
  selectedButton.Reset();
  if (wasButton) holdingButton = false;
}

}  // namespace fennow::Minigames::Stall
