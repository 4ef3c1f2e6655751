/*
 * Runs the hint button's timer and the blinking of the outlines. StallHintController counts down,
 * shows the button, and after a press starts one randomly chosen outline that is not yet solved.
 * Each HintPieceController gathers the grid points it touches and judges by their owners whether
 * it is solved; its Update ends a running blink as soon as it is.
 */
#include "src/minigames/stall/stall_hints.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/stall/stall_space_controller.h"

namespace fennow::Minigames::Stall {

void HintPieceController::Awake() {
  material = gameObject()->GetComponent<engine::SpriteRenderer>();
  SetAlpha(0);
}

void HintPieceController::SetAlpha(float a) {
  if (material) material->color.a = a;
}

void HintPieceController::OnTriggerEnter2D(engine::Collider2D& other) { Touching(other); }
void HintPieceController::OnTriggerStay2D(engine::Collider2D& other) { Touching(other); }

// Enter and stay both land here, so the same point is reported again and again; the search by
// pointer keeps it from filling more than one of the four places.
void HintPieceController::Touching(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  auto* space = go ? go->GetComponent<StallSpaceController>() : nullptr;
  if (!space || spaces.size() >= 4) return;
  for (const auto& s : spaces)
    if (s.Get() == space) return;
  spaces.emplace_back(space);
}

// An outline that has touched no point yet counts as unsolved, and so does one with a free point.
// Owners A, A, A, B fail at the fourth point. The owner's pieceType is not compared.
bool HintPieceController::HasCorrectAllocation() const {
  if (spaces.empty()) return false;
  engine::GameObject* owner = nullptr;
  for (const auto& s : spaces) {
    StallSpaceController* space = s.Get();
    engine::GameObject* o = space ? space->ReturnOwner() : nullptr;
    if (!o) return false;
    if (!owner) owner = o;
    if (o != owner) return false;
  }
  return true;
}

void HintPieceController::Update() {
  correctPieceWasSet = HasCorrectAllocation();
  if (isFading && correctPieceWasSet) {
    // The running fade has to go before the alpha is cleared, or it would go on writing its own
    // values over the 0.
    if (material) engine::Tweens::KillByTarget(static_cast<const void*>(material));
    StopAllRoutines();
    SetAlpha(0);
    isFading = false;
  }
  if (!isFading) SetAlpha(0);
}

void HintPieceController::StartHintFading() {
  StopAllRoutines();
  // Blink starts only after the old routines are stopped, so two of them never fade the same
  // sprite against each other.
  StartRoutine(Blink());
}

engine::Routine HintPieceController::Blink() {
  isFading = true;
  for (int i = 0; i < fadeLoops; ++i) {
    if (material) engine::Tweens::Fade(material, maxAlpha, fadeTime);
    MinigameWorld::PlaySound(gameObject(), "blink");
    co_await engine::WaitForSeconds(fadeTime);
    // Leaves isFading set on purpose of the cleanup: Update needs it to kill the fade and hide the
    // outline.
    if (HasCorrectAllocation()) co_return;
    if (material) engine::Tweens::Fade(material, minAlpha, fadeTime);
    co_await engine::WaitForSeconds(fadeTime);
    if (HasCorrectAllocation()) co_return;
  }
}

void StallHintController::Awake() {
  hintTimer = firstHintTimer;
  if (engine::GameObject* button = hintButton.Get()) button->SetActive(false);
}

void StallHintController::Update() {
  if (minigameEnded) return;
  if (hintTimer > 0) {
    hintTimer -= engine::Time::DeltaTime();
    return;
  }
  engine::GameObject* button = hintButton.Get();
  // The check on activeSelf makes the sound play once, not on each frame the button waits.
  if (button && !button->activeSelf()) {
    button->SetActive(true);
    MinigameWorld::PlaySound(gameObject(), "button_appears");
  }
}

void StallHintController::ShowHint() {
  hintTimer = nextHintsTimer;
  if (engine::GameObject* button = hintButton.Get()) button->SetActive(false);
  MinigameWorld::PlaySound(gameObject(), "hint_button_press");
  if (!minigameEnded) StartRoutine(ChooseHint());
}

engine::Routine StallHintController::ChooseHint() {
  co_await engine::WaitForSeconds(1.0f);
  // The list is built after the wait, so a piece placed during that second is no longer a
  // candidate.
  std::vector<HintPieceController*> open;
  for (const auto& h : hintPieces)
    if (HintPieceController* hint = h.Get(); hint && !hint->HasCorrectAllocation()) open.push_back(hint);
  if (open.empty()) co_return;
  open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))]->StartHintFading();
}

void StallHintController::TurnOff() {
  minigameEnded = true;
  if (engine::GameObject* button = hintButton.Get()) button->SetActive(false);
}

}  // namespace fennow::Minigames::Stall
