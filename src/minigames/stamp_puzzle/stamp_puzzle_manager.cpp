/*
 * Runs the pictures in list order: prepares them all, opens with a description, then polls the
 * current one until it is solved. Each change of picture blocks the cursor, slides the old picture
 * out and the next one in, and gives the cursor back once both the remark and the slides are over.
 * Solving the last picture starts the ending and the return to the world instead.
 */
#include "src/minigames/stamp_puzzle/stamp_puzzle_manager.h"

#include "engine/object/game_object.h"
#include "src/minigames/common/minigame_completion.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_cursor_behaviour.h"

namespace fennow::Minigames::Stamps {

// Gives null for an index outside the list as well as for an empty handle, so callers need just
// one check.
StampPuzzle* StampPuzzleManager::PuzzleAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= puzzleManagers.size()) return nullptr;
  return puzzleManagers[static_cast<std::size_t>(index)].Get();
}

void StampPuzzleManager::Awake() {
  // Building comes first because the calls below walk each picture's stamp list, which may still
  // be empty if that picture's own Awake has not run. Build ignores the second call.
  for (auto& p : puzzleManagers)
    if (StampPuzzle* puzzle = p.Get()) puzzle->Build();
  currentPuzzleIndex = 0;
  currentPuzzle = PuzzleAt(0);
  // Later pictures wait above the grid with their sprites hidden until SlideIn.
  for (int i = 1; i < static_cast<int>(puzzleManagers.size()); ++i)
    if (StampPuzzle* p = PuzzleAt(i)) p->RepositionAtTop();
  if (StampPuzzle* first = currentPuzzle.Get()) first->RevealAllStamps();
  setUp = true;
  // The instructions card switches this object on again when the player is ready.
  gameObject()->SetActive(false);
}

void StampPuzzleManager::OnEnable() {
  // Without setUp, an enable before Awake had finished could start the opening too early.
  if (!setUp || !gameObject()->activeInHierarchy()) return;
  StartRoutine(Opening());
}

engine::Routine StampPuzzleManager::Opening() {
  co_await engine::WaitForSeconds(dialogueDelay);
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  engine::Ref<StampPuzzleManager> self = this;
  MinigameWorld::StartDescription("before_puzzle", {dialogueBubblePosition.x, dialogueBubblePosition.y, 0}, [self] {
    StampPuzzleManager* m = self.Get();
    if (!m) return;
    if (StampPuzzleCursorBehaviour* c = m->cursor.Get()) c->GiveCurrentPuzzle(m->currentPuzzle.Get());
  });
}

void StampPuzzleManager::Update() {
  StampPuzzle* puzzle = currentPuzzle.Get();
  // IsSolved stays true, so startedTransition keeps later frames from starting a second
  // Transition. It is cleared only once currentPuzzle is the next picture.
  if (startedTransition || minigameEnded || !puzzle || !puzzle->IsSolved()) return;
  if (StampPuzzleCursorBehaviour* c = cursor.Get()) c->BlockCursorAction();
  startedTransition = true;
  StartRoutine(Transition());
}

engine::Routine StampPuzzleManager::Transition() {
  // With three pictures, index 2 is the last (2 >= 3 - 1), so it goes straight to the ending
  // without sliding out.
  if (currentPuzzleIndex >= static_cast<int>(puzzleManagers.size()) - 1) {
    EndMingame();
    co_return;
  }
  co_await engine::WaitForSeconds(0.5f);
  MinigameWorld::PlaySound(gameObject(), "puzzle_complete");
  co_await engine::WaitForSeconds(1.5f);
  // Lowered before the remark starts, so closing it early cannot unlock the cursor while pictures
  // are still moving.
  transitionFinished = false;
  engine::Ref<StampPuzzleManager> self = this;
  MinigameWorld::StartDescription("after_puzzle_" + std::to_string(currentPuzzleIndex + 1),
                                  {dialogueBubblePosition.x, dialogueBubblePosition.y, 0}, [self] {
                                    // The manager goes in as a parameter, not a capture: a
                                    // coroutine keeps its parameters in its own frame, while the
                                    // captures of this temporary lambda would be gone after its
                                    // first suspension.
                                    if (StampPuzzleManager* m = self.Get())
                                      m->StartRoutine([](StampPuzzleManager* mm) -> engine::Routine {
                                        while (!mm->transitionFinished) co_await engine::NextFrame();
                                        if (StampPuzzleCursorBehaviour* c = mm->cursor.Get())
                                          c->GiveCurrentPuzzle(mm->currentPuzzle.Get());
                                      }(m));
                                  });
  if (StampPuzzle* leaving = currentPuzzle.Get()) leaving->SlideOut(slideOutTime);
  // Matches slideOutSequence: with the default 0.75 this is 3.5 seconds, 2 of pause and 1.5 for
  // the slide and its rest.
  co_await engine::WaitForSeconds(2 * slideOutTime + 2);
  ++currentPuzzleIndex;
  currentPuzzle = PuzzleAt(currentPuzzleIndex);
  if (StampPuzzle* next = currentPuzzle.Get()) next->SlideIn(slideInTime);
  co_await engine::WaitForSeconds(slideInTime);
  // Raised after currentPuzzle has changed, so the waiting routine hands the cursor the new
  // picture.
  transitionFinished = true;
  startedTransition = false;
}

void StampPuzzleManager::EndMingame() {
  if (minigameEnded) return;
  minigameEnded = true;
  StartRoutine(Ending());
}

// Leaves 4.5 seconds after it starts: one for the fade, then 3.5 from the start of the sound.
engine::Routine StampPuzzleManager::Ending() {
  MinigameWorld::FadeOutBackground(1.0f);
  co_await engine::WaitForSeconds(1.0f);
  MinigameWorld::PlaySound(gameObject(), "minigame_completed");
  co_await engine::WaitForSeconds(3.5f);
  ReturnToWorld({flagName, flagValue, targetScene, targetPosition, beginFlipped});
}

}  // namespace fennow::Minigames::Stamps
