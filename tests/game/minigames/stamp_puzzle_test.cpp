// The stamp puzzle: laying out and shuffling a picture, which stamps are neighbours, what a
// press does with and without a selection, and the run of three pictures to the end.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "src/minigames/stamp_puzzle/puzzle_stamp.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_cursor_behaviour.h"
#include "src/minigames/stamp_puzzle/stamp_puzzle_manager.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace gametest {
namespace {

namespace sp = fennow::Minigames::Stamps;

// Checks the picture puzzle on small boards built in code, with no scene file. The fixture keeps
// one inactive stamp template, and Picture lays out a puzzle from it. Tests then read the stamps'
// grid places and marks straight from instantiatedStamps. Presses are driven by setting the
// cursor's currentStamp by hand and calling HandlePress, so no pointer is involved. Frame lets
// time pass wherever input is blocked or one picture gives way to the next.
class StampTest : public MinigameTest {
 protected:
  StampTest() {
    stamp = engine::GameObject::Create("StampTemplate");
    stamp->AddComponent<engine::SpriteRenderer>();
    stamp->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    stamp->AddComponent<sp::PuzzleStamp>();
    stamp->SetActive(false);
  }

  // The object is inactive while its fields are filled in, because switching it on is what lays
  // out and shuffles the stamps. They exist when this returns, without a Frame call. The number of
  // rows follows from count and width: 12 stamps at width 4 fill rows 0 to 2.
  sp::StampPuzzle* Picture(int width, int count, bool neighboursOnly = true) {
    auto* go = engine::GameObject::Create("Picture");
    go->SetActive(false);
    auto* p = go->AddComponent<sp::StampPuzzle>();
    p->stampTemplate.object = stamp;
    p->puzzleWidth = width;
    p->onlyNeighborsAllowed = neighboursOnly;
    auto sprite = engine::SpriteCache::Load("sprites/ui/menu_row.svg");
    for (int i = 0; i < count; ++i) p->puzzleSprites.push_back(sprite);
    go->SetActive(true);
    return p;
  }

  // Puts every stamp back where it belongs.
  static void Solve(sp::StampPuzzle* p) {
    // Moves the stamps without telling anyone. The manager notices the solved picture during a
    // later frame, so callers must run some frames afterwards.
    for (sp::PuzzleStamp* s : p->instantiatedStamps) s->SetCurrentLocation(s->GetTargetLocation());
  }
  // Searches by current place, not target, so which stamp comes back depends on the shuffle. Gives
  // nullptr when no stamp stands there.
  static sp::PuzzleStamp* At(sp::StampPuzzle* p, int x, int y) {
    for (sp::PuzzleStamp* s : p->instantiatedStamps)
      if (s->currentX == x && s->currentY == y) return s;
    return nullptr;
  }

  engine::GameObject* stamp = nullptr;
};

TEST_F(StampTest, AShuffleKeepsEveryPlaceOnceAndEveryTarget) {
  for (std::uint32_t seed : {1u, 7u, 42u}) {
    engine::Random::Seed(seed);
    sp::StampPuzzle* p = Picture(4, 12);
    ASSERT_EQ(p->instantiatedStamps.size(), 12u);
    // A set drops duplicates, so 12 entries from 12 stamps mean that no two share a place or a
    // target.
    std::set<std::pair<int, int>> places, targets;
    for (sp::PuzzleStamp* s : p->instantiatedStamps) {
      places.insert({s->currentX, s->currentY});
      targets.insert({s->xTarget, s->yTarget});
      EXPECT_LT(s->currentX, 4);
      EXPECT_LT(s->currentY, 3);
    }
    EXPECT_EQ(places.size(), 12u);
    EXPECT_EQ(targets.size(), 12u);
    engine::Destroy(p->gameObject());
  }
}

TEST_F(StampTest, NeighboursOfASelectedStamp) {
  // On a 3 by 3 board the other eight stamps are either neighbours or faded, so each row adds up
  // to 8. The centre has 4 neighbours, which shows that diagonals do not count, an edge has 3 and
  // a corner 2. With the restriction off, all eight are neighbours and none fades.
  struct Row {
    int x, y;
    bool neighboursOnly;
    int neighbours, faded;
  } rows[] = {{1, 1, true, 4, 4}, {0, 0, true, 2, 6}, {2, 0, true, 2, 6}, {1, 0, true, 3, 5}, {0, 0, false, 8, 0}};
  for (const Row& r : rows) {
    sp::StampPuzzle* p = Picture(3, 9, r.neighboursOnly);
    sp::PuzzleStamp* selected = At(p, r.x, r.y);
    ASSERT_NE(selected, nullptr);
    p->MarkNeighbors(selected);
    int n = 0, f = 0;
    for (sp::PuzzleStamp* s : p->instantiatedStamps) {
      n += s->IsNeighbor();
      f += s->IsFaded();
    }
    EXPECT_EQ(n, r.neighbours) << r.x << "," << r.y;
    EXPECT_EQ(f, r.faded) << r.x << "," << r.y;
    EXPECT_FALSE(selected->IsNeighbor() || selected->IsFaded());
    p->RemoveShadersFromAll();
    for (sp::PuzzleStamp* s : p->instantiatedStamps) EXPECT_FALSE(s->IsNeighbor() || s->IsFaded());
    engine::Destroy(p->gameObject());
  }
}

TEST_F(StampTest, WhatAPressDoes) {
  sp::StampPuzzle* p = Picture(3, 6);
  auto* cursorGo = engine::GameObject::Create("Cursor");
  auto* cursor = cursorGo->AddComponent<sp::StampPuzzleCursorBehaviour>();
  cursor->GiveCurrentPuzzle(p);
  sp::PuzzleStamp* a = At(p, 0, 0);
  sp::PuzzleStamp* right = At(p, 1, 0);
  // Two columns and one row away from a, so it is no neighbour and gets faded when a is selected.
  sp::PuzzleStamp* far = At(p, 2, 1);

  cursor->currentStamp = a;  // select
  cursor->HandlePress();
  EXPECT_EQ(cursor->selectedStamp.Get(), a);
  EXPECT_TRUE(right->IsNeighbor());
  EXPECT_TRUE(far->IsFaded());

  cursor->currentStamp = far;  // a faded one: the selection is dropped
  cursor->HandlePress();
  EXPECT_EQ(cursor->selectedStamp.Get(), nullptr);
  EXPECT_FALSE(far->IsFaded());

  cursor->currentStamp = a;
  cursor->HandlePress();
  cursor->HandlePress();  // the selected one again: dropped, stays hovered
  EXPECT_EQ(cursor->selectedStamp.Get(), nullptr);
  EXPECT_EQ(a->spriteRenderer->material().name(), a->hoverMaterial.name());

  cursor->currentStamp = a;
  cursor->HandlePress();
  cursor->currentStamp = right;  // a neighbour: they change places, input waits 0.5 s
  cursor->HandlePress();
  // The places change within the press itself; the 0.5 s holds back further input, not the swap.
  EXPECT_EQ(a->GetCurrentLocation(), (sp::GridPlace{1, 0}));
  EXPECT_EQ(right->GetCurrentLocation(), (sp::GridPlace{0, 0}));
  EXPECT_TRUE(cursor->inputIsBlocked());
  EXPECT_EQ(cursor->selectedStamp.Get(), nullptr);
  // At 60 frames a second this is about 0.53 s, just past the wait.
  Frame(32);
  EXPECT_FALSE(cursor->inputIsBlocked());
}

TEST_F(StampTest, AWidthOfNothingIsLaidOutOneWide) {
  sp::StampPuzzle* p = Picture(0, 3);
  EXPECT_TRUE(log_.Contains("has a width of 0"));
  EXPECT_EQ(p->puzzleWidth, 1);
  ASSERT_EQ(p->instantiatedStamps.size(), 3u);
  // A picture without sprites has nothing to move, so SlideIn must cope with an empty list and log
  // it.
  sp::StampPuzzle* none = Picture(3, 0);
  none->SlideIn(1);
  EXPECT_TRUE(log_.Contains("no stamps to slide in"));
}

TEST_F(StampTest, ThreePicturesThenBackToThePostOffice) {
  auto* managerGo = engine::GameObject::Create("Manager");
  managerGo->SetActive(false);
  auto* manager = managerGo->AddComponent<sp::StampPuzzleManager>();
  std::vector<sp::StampPuzzle*> pictures = {Picture(3, 6), Picture(3, 9), Picture(4, 12)};
  for (sp::StampPuzzle* p : pictures) manager->puzzleManagers.emplace_back(p);
  auto* cursor = engine::GameObject::Create("Cursor")->AddComponent<sp::StampPuzzleCursorBehaviour>();
  manager->cursor = cursor;
  manager->flagName = "stampPuzzle";
  manager->targetScene = "NoSuchWorldScene";
  // Read before the manager wakes, since its set-up shifts the second picture by 720 in y.
  float secondY = pictures[1]->instantiatedStamps[0]->transform()->position().y;
  managerGo->SetActive(true);  // set up, then hidden until the card is dismissed
  EXPECT_FALSE(managerGo->activeSelf());
  EXPECT_FLOAT_EQ(pictures[1]->instantiatedStamps[0]->transform()->position().y, secondY + 720);
  managerGo->SetActive(true);
  Frame(3 * 60);  // no dialogue manager: the opening remark ends at once
  EXPECT_FALSE(cursor->inputIsBlocked());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(manager->currentPuzzleIndex, i);
    Solve(pictures[static_cast<std::size_t>(i)]);
    Frame(2);
    EXPECT_TRUE(cursor->inputIsBlocked());
    // The last picture skips this wait, so the checks below catch the moment when the game has
    // ended but the flag is still 0. The flag turns 1 during the five seconds that follow.
    if (i < 2) Frame(7 * 60);
  }
  EXPECT_TRUE(manager->minigameEnded);
  EXPECT_EQ(save->GetFlag("stampPuzzle"), 0);
  Frame(5 * 60);
  EXPECT_EQ(save->GetFlag("stampPuzzle"), 1);
}

}  // namespace
}  // namespace gametest
