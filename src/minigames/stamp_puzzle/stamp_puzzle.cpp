/*
 * Builds one stamp per sprite, gives each its home cell, then shuffles the current cells and
 * places the stamps by them. Update watches for every stamp being home and latches the result for
 * the manager to poll. The slides are timed routines: the way out moves the whole picture through
 * its parent transform, while the way in drops the stamps one by one from where RepositionAtTop
 * put them.
 */
#include "src/minigames/stamp_puzzle/stamp_puzzle.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tweens.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/stamp_puzzle/puzzle_stamp.h"

namespace fennow::Minigames::Stamps {

void StampPuzzle::Build() {
  if (built) return;
  // Set before the work starts, so Awake and the manager can both call Build and a build that
  // stops early is not tried again.
  built = true;
  if (puzzleWidth < 1) {
    engine::Log::Error("[StampPuzzle] '" + gameObject()->name + "' has a width of " + std::to_string(puzzleWidth) +
                       "; it is laid out one stamp wide.");
    puzzleWidth = 1;
  }
  for (std::size_t i = 0; i < puzzleSprites.size(); ++i) {
    engine::GameObject* made = engine::Instantiate(stampTemplate, transform());
    PuzzleStamp* stamp = made ? made->GetComponent<PuzzleStamp>() : nullptr;
    if (!stamp) {
      engine::Log::Error("[StampPuzzle] The stamp template made no PuzzleStamp.");
      if (made) engine::Destroy(made);
      return;
    }
    made->SetActive(true);
    made->name = "Stamp_" + std::to_string(i);
    stamp->StartSequence();
    int w = puzzleWidth;
    // Sprites fill the grid row by row: with a width of 3, index 5 goes to column 2, row 1.
    stamp->SetTargetLocation({static_cast<int>(i) % w, static_cast<int>(i) / w});
    stamp->SetSprite(puzzleSprites[i]);
    engine::Vec2 size = stamp->GetSpriteSize();
    // The largest sprite sets the spacing for the whole grid, so the stamps can be placed only
    // after this loop.
    cellWidth = std::max(cellWidth, size.x);
    cellHeight_ = std::max(cellHeight_, size.y);
    instantiatedStamps.push_back(stamp);
  }
  ShuffleStamps();
  PlaceStamps();
}

// Row 0 is at the top, as y falls with each row. With cells 100 wide, a margin of 5 and a start of
// -175, column 2 lies at -175 + 105 * 2 = 35.
void StampPuzzle::PlaceStamps() {
  for (PuzzleStamp* s : instantiatedStamps)
    s->SetPosition({xStartPosition + (cellWidth + xMargin) * static_cast<float>(s->currentX),
                    yStartPosition - (cellHeight_ + yMargin) * static_cast<float>(s->currentY), 1});
}

// A Fisher-Yates shuffle. Swapping the list entries along with their cells keeps entry k in cell
// k, and slideInSequence relies on that order.
void StampPuzzle::ShuffleStamps() {
  const int n = static_cast<int>(instantiatedStamps.size());
  for (int i = 1; i < n; ++i) {
    int j = engine::Random::Range(i - 1, n);
    PuzzleStamp* a = instantiatedStamps[static_cast<std::size_t>(i - 1)];
    PuzzleStamp* b = instantiatedStamps[static_cast<std::size_t>(j)];
    GridPlace pa = a->GetCurrentLocation();
    a->SetCurrentLocation(b->GetCurrentLocation());
    b->SetCurrentLocation(pa);
    std::swap(instantiatedStamps[static_cast<std::size_t>(i - 1)], instantiatedStamps[static_cast<std::size_t>(j)]);
  }
}

bool StampPuzzle::isPuzzleCompleted() const {
  // all_of is true for an empty list, so a picture without stamps counts as completed.
  return std::all_of(instantiatedStamps.begin(), instantiatedStamps.end(),
                     [](PuzzleStamp* s) { return s->isSolved(); });
}

void StampPuzzle::Update() {
  // Never set back to false here, so a solved picture stays solved.
  if (!puzzleSolved && isPuzzleCompleted()) puzzleSolved = true;
}

void StampPuzzle::MarkNeighbors(PuzzleStamp* selected) {
  if (!selected) return;
  for (PuzzleStamp* s : instantiatedStamps) {
    if (s == selected) continue;
    // Counts steps along rows and columns: from (0,0), the stamp at (1,0) is 1 away and becomes a
    // neighbour, while (1,1) is 2 away and fades. With onlyNeighborsAllowed off, every other stamp
    // is marked as a neighbour.
    int d = std::abs(s->currentX - selected->currentX) + std::abs(s->currentY - selected->currentY);
    if (d != 1 && onlyNeighborsAllowed) s->SetFadeMaterial();
    else s->SetNeighborMaterial();
  }
}

void StampPuzzle::RemoveShadersFromAll() {
  for (PuzzleStamp* s : instantiatedStamps) s->SetDefaultMaterial();
}

void StampPuzzle::RevealAllStamps() {
  for (PuzzleStamp* s : instantiatedStamps) s->RevealStamp();
}

void StampPuzzle::RepositionAtTop() {
  // Must cancel out ySlideAmmount, -720 by default, or the stamps slide in beside their cells.
  for (PuzzleStamp* s : instantiatedStamps) s->RepositionAtTop(720);
}

// Lasts 2 + 2 * time seconds in all; the manager's Transition waits the same span before bringing
// in the next picture, so change the two together.
engine::Routine StampPuzzle::slideOutSequence(float time) {
  co_await engine::WaitForSeconds(2.0f);
  engine::Tweens::MoveX(transform(), transform()->position().x + xSlideAmmount, time)
      .SetEase(engine::Ease::Linear)
      .SetLink(this);
  MinigameWorld::PlaySound(gameObject(), "stamps_out");
  co_await engine::WaitForSeconds(2 * time);
}

engine::Routine StampPuzzle::slideInSequence(float time) {
  // Returning here also keeps the division below from dividing by zero.
  if (instantiatedStamps.empty()) {
    engine::Log::Warning("[StampPuzzle] '" + gameObject()->name + "' has no stamps to slide in.");
    co_return;
  }
  float step = time / static_cast<float>(instantiatedStamps.size());
  MinigameWorld::PlaySound(gameObject(), "stamps_in");
  // Walks the list backwards, so the last cell's stamp drops first. Each move lasts two steps and
  // the next starts after one: 6 stamps in 1.5 seconds start 0.25 apart and move for 0.5 each.
  for (auto it = instantiatedStamps.rbegin(); it != instantiatedStamps.rend(); ++it) {
    PuzzleStamp* s = *it;
    s->RevealStamp();
    engine::Tweens::MoveY(s->transform(), s->transform()->position().y + ySlideAmmount, 2 * step)
        .SetEase(engine::Ease::Linear)
        .SetLink(s);
    co_await engine::WaitForSeconds(step);
  }
}

void StampPuzzle::SlideOut(float time) { StartRoutine(slideOutSequence(time)); }
void StampPuzzle::SlideIn(float time) { StartRoutine(slideInSequence(time)); }

}  // namespace fennow::Minigames::Stamps
