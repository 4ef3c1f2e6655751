// The gears board: where gears may go, when they mesh, drops, hints and the two endings.

#include <gtest/gtest.h>

#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace gametest {
namespace {

struct SpacingCase {
  float distance;
  bool refused;  // a mounted gear keeps the second one off its point
  bool meshes;   // both mounted, the board counts them as a meshing pair
};

class SameKindSpacing : public GearsTest, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(SameKindSpacing, RadiiOneHundredAndFifty) {
  const SpacingCase c = GetParam();
  gears::GearPoint* a = Point({0, 0});
  gears::GearPoint* b = Point({c.distance, 0});
  gears::GearBehaviour* big = Gear(1, 100, {-400, -300});
  gears::GearBehaviour* small = Gear(1, 50, {400, -300});
  Frame();
  Mount(big, a);
  EXPECT_EQ(manager->IsCollidingWith(small, b).size(), c.refused ? 1u : 0u);
  Mount(small, b);
  EXPECT_EQ(manager->BoardSolved(), c.meshes);
}

INSTANTIATE_TEST_SUITE_P(Gears, SameKindSpacing,
                         ::testing::Values(SpacingCase{150, false, true}, SpacingCase{179, false, true},
                                           SpacingCase{180, false, false}, SpacingCase{149, true, true}));

struct CrossCase {
  float distance;
  bool refused;
};

class OtherKindOverlap : public GearsTest, public ::testing::WithParamInterface<CrossCase> {};

// Radii 100 and 80 of different kinds: they may overlap as long as neither centre lies inside the
// other gear.
TEST_P(OtherKindOverlap, OnlyACentreInsideConflicts) {
  const CrossCase c = GetParam();
  gears::GearPoint* a = Point({0, 0});
  gears::GearPoint* b = Point({c.distance, 0});
  gears::GearBehaviour* big = Gear(1, 100, {-400, -300});
  gears::GearBehaviour* other = Gear(2, 80, {400, -300});
  Frame();
  Mount(big, a);
  std::vector<gears::GearBehaviour*> conflicts = manager->IsCollidingWith(other, b);
  EXPECT_EQ(conflicts.size(), c.refused ? 1u : 0u);
  EXPECT_EQ(Warned(big), c.refused);
}

INSTANTIATE_TEST_SUITE_P(Gears, OtherKindOverlap,
                         ::testing::Values(CrossCase{99, true}, CrossCase{100, false}, CrossCase{150, false},
                                           CrossCase{79, true}));

TEST_F(GearsTest, NoPointMeansNoConflict) {
  gears::GearBehaviour* g = Gear(1, 50, {0, 0});
  Frame();
  EXPECT_TRUE(manager->IsCollidingWith(g, nullptr).empty());
}

TEST_F(GearsTest, ADropOverNoPointReturnsTheGearWithoutAWarning) {
  Point({-300, 0});
  gears::GearBehaviour* g = Gear(1, 50, {300, -250});
  Frame(2);
  g->Select();
  g->transform()->SetPosition({0, 200, 0});  // far from the point
  Frame(3);
  EXPECT_TRUE(g->validAssignation);
  EXPECT_FALSE(Warned(g));
  g->Release();
  Frame(30);
  EXPECT_EQ(g->transform()->position(), (engine::Vec3{300, -250, 0}));
  EXPECT_EQ(g->spaceOccupied(), nullptr);
  EXPECT_EQ(g->Renderer()->sortingOrder, 1);
}

TEST_F(GearsTest, ADropOnAFreePointMountsTheGear) {
  gears::GearPoint* p = Point({-300, 0});
  gears::GearBehaviour* g = Gear(2, 50, {300, -250});
  Frame(2);
  g->Select();
  EXPECT_EQ(g->Renderer()->sortingOrder, gears::GearBehaviour::kHeldSortingOrder);
  g->transform()->SetPosition({-290, 5, 0});
  Frame(3);  // the trigger finds the point
  g->Release();
  Frame(30);
  EXPECT_EQ(p->spaceOwner(), g);
  EXPECT_EQ(g->transform()->position(), (engine::Vec3{-300, 0, 0}));
  EXPECT_EQ(g->Renderer()->sortingOrder, 2);
}

TEST_F(GearsTest, APickedUpGearFreesItsPoint) {
  gears::GearPoint* p = Point({0, 0});
  gears::GearBehaviour* g = Gear(1, 50, {0, 0});
  Frame();
  Mount(g, p);
  g->Select();
  EXPECT_FALSE(p->isTaken());
  EXPECT_EQ(g->spaceOccupied(), nullptr);
}

TEST_F(GearsTest, AGearWithoutAPartnerKeepsTheBoardUnsolvedThoughAllAreMounted) {
  gears::GearPoint* a = Point({0, 0});
  gears::GearPoint* b = Point({150, 0});
  gears::GearPoint* far = Point({0, 300});
  gears::GearBehaviour* g1 = Gear(1, 100, {-400, -300});
  gears::GearBehaviour* g2 = Gear(1, 50, {-300, -300});
  gears::GearBehaviour* lone = Gear(2, 80, {-200, -300});
  Frame();
  Mount(g1, a);
  Mount(g2, b);
  Mount(lone, far);
  EXPECT_FALSE(manager->BoardSolved());
  manager->CheckForCompletion();
  EXPECT_FALSE(manager->MinigameEnded());
}

TEST_F(GearsTest, ALooseGearKeepsTheBoardUnsolved) {
  gears::GearPoint* a = Point({0, 0});
  Point({150, 0});
  gears::GearBehaviour* g1 = Gear(1, 100, {-400, -300});
  Gear(1, 50, {-300, -300});
  Frame();
  Mount(g1, a);
  EXPECT_FALSE(manager->BoardSolved());
}

TEST_F(GearsTest, HintWithEveryPointRightOnlyRestartsTheTimer) {
  gears::GearPoint* p = Point({0, 0});
  gears::GearBehaviour* g = Gear(1, 50, {0, 0});
  auto* hintGo = engine::GameObject::Create("Hint");
  hintGo->AddComponent<engine::SpriteRenderer>();
  auto* hint = hintGo->AddComponent<gears::GearHint>();
  hint->targetGear = g;
  hint->space = p;
  Frame(3);
  Mount(g, p);
  hintButton->GetComponent<engine::Button>()->interactable = true;
  manager->TriggerHint();
  EXPECT_FALSE(hintButton->GetComponent<engine::Button>()->interactable);
  Frame(200);
  EXPECT_EQ(engine::Tweens::CountByTarget(p->BlinkKey()), 0);
  EXPECT_FLOAT_EQ(hint->Opacity(), 0);
}

TEST_F(GearsTest, AHintBlinksUntilAGearTakesThePoint) {
  gears::GearPoint* p = Point({0, 0});
  gears::GearBehaviour* g = Gear(1, 50, {300, -300});
  auto* hintGo = engine::GameObject::Create("Hint");
  hintGo->AddComponent<engine::SpriteRenderer>();
  auto* hint = hintGo->AddComponent<gears::GearHint>();
  hint->targetGear = g;
  hint->space = p;
  Frame(3);
  manager->TriggerHint();
  Frame(60 + 30);  // the 1 s wait, then half a rise
  EXPECT_GT(hint->Opacity(), 0.2f);
  EXPECT_EQ(engine::Tweens::CountByTarget(p->BlinkKey()), 1);
  p->TakeSpace(g);
  EXPECT_EQ(engine::Tweens::CountByTarget(p->BlinkKey()), 0);
  EXPECT_FLOAT_EQ(hint->Opacity(), 0);
}

TEST_F(GearsTest, TheHintButtonAppearsAfterTheFirstTimerWithItsWords) {
  manager->firstHintTimer = 2;
  manager->buttonsFadeTime = 0.5f;
  auto* words = engine::GameObject::Create("Words", hintButton->transform())->AddComponent<engine::TextLabel>();
  words->text = "提示";
  auto* button = hintButton->GetComponent<engine::Button>();
  Frame(3);
  EXPECT_FALSE(button->interactable);
  EXPECT_FLOAT_EQ(words->color.a, 0) << "no words without the button";
  Frame(60);
  EXPECT_FALSE(button->interactable);
  Frame(120);
  EXPECT_TRUE(button->interactable);
  EXPECT_FLOAT_EQ(hintButton->GetComponent<engine::SpriteRenderer>()->color.a, 1);
  EXPECT_FLOAT_EQ(words->color.a, 1);
  manager->TriggerHint();
  Frame(60);
  EXPECT_FLOAT_EQ(words->color.a, 0) << "used: the button and its words go together";
}

TEST_F(GearsTest, GivingUpWritesTheExitValueAtOnceAndLocksTheBoard) {
  gears::GearBehaviour* g = Gear(1, 50, {0, 0});
  Frame(3);
  manager->EndMinigame(false);
  EXPECT_EQ(save->GetFlag("ottoGoHome"), 1);
  EXPECT_TRUE(g->isNotSelectable());
  EXPECT_FALSE(exitButton->GetComponent<engine::Button>()->interactable);
}

TEST_F(GearsTest, SolvingCelebratesThenWritesTheCompletedValue) {
  gears::GearPoint* a = Point({0, 0});
  gears::GearPoint* b = Point({150, 0});
  gears::GearBehaviour* g1 = Gear(1, 100, {-400, -300});
  gears::GearBehaviour* g2 = Gear(1, 50, {-300, -300});
  Frame(3);
  Mount(g1, a);
  Mount(g2, b);
  manager->CheckForCompletion();
  EXPECT_TRUE(manager->MinigameEnded());
  Frame(60 * 4);
  EXPECT_EQ(save->GetFlag("ottoGoHome"), 0);  // still celebrating
  Frame(60);
  EXPECT_EQ(save->GetFlag("ottoGoHome"), 2);
}

// A solved board has its moment: every gear turns, meshing neighbours the opposite way and the
// smaller ones faster so the teeth keep together; two trains of different kinds turn apart.
TEST_F(GearsTest, ASolvedBoardTurnsItsGearsTogetherBeforeTheWayBack) {
  gears::GearBehaviour* big = Gear(1, 100, {-400, -300});
  gears::GearBehaviour* small = Gear(1, 50, {-300, -300});
  gears::GearBehaviour* last = Gear(1, 50, {-200, -300});
  gears::GearBehaviour* woodA = Gear(2, 80, {-100, -300});
  gears::GearBehaviour* woodB = Gear(2, 80, {0, -300});
  Frame(3);
  Mount(big, Point({-300, 0}));
  Mount(small, Point({-150, 0}));
  Mount(last, Point({-50, 0}));
  Mount(woodA, Point({100, 150}));
  Mount(woodB, Point({260, 150}));
  EXPECT_TRUE(manager->TurningRates().empty()) << "nothing turns before the board is solved";
  manager->CheckForCompletion();
  ASSERT_TRUE(manager->MinigameEnded());
  Frame(60);
  const std::vector<gears::GearBehaviour*>& all = manager->Gears();
  ASSERT_EQ(manager->TurningRates().size(), all.size());
  auto rate = [&](const gears::GearBehaviour* g) {
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == g) return manager->TurningRates()[i];
    return 0.0f;
  };
  EXPECT_LT(rate(big), 0);
  EXPECT_FLOAT_EQ(rate(small), -2 * rate(big)) << "half the size, twice as fast, the other way";
  EXPECT_FLOAT_EQ(rate(last), -rate(small));
  EXPECT_FLOAT_EQ(rate(woodA), -rate(woodB));
  const float before = small->transform()->localRotation();
  Frame(60);
  EXPECT_NEAR(small->transform()->localRotation() - before, rate(small), 2.0f) << "one second of turning";
  Frame(60 * 2);
  EXPECT_EQ(save->GetFlag("ottoGoHome"), 0) << "still turning under the fanfare, 4 s on";
  Frame(60);
  EXPECT_EQ(save->GetFlag("ottoGoHome"), 2);
}

// The exit button pressed while the last gear completes the board: the first ending counts and
// the flag is written once.
TEST_F(GearsTest, OnlyTheFirstEndingCounts) {
  gears::GearPoint* a = Point({0, 0});
  gears::GearPoint* b = Point({150, 0});
  gears::GearBehaviour* g1 = Gear(1, 100, {-400, -300});
  gears::GearBehaviour* g2 = Gear(1, 50, {-300, -300});
  Frame(3);
  Mount(g1, a);
  Mount(g2, b);
  int writes = 0;
  save->OnFlagChange.Subscribe([&](const std::string& name) { writes += name == "ottoGoHome"; });
  manager->EndMinigame(false);
  manager->CheckForCompletion();
  Frame(60 * 6);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(save->GetFlag("ottoGoHome"), 1);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The held gear trails the cursor a little: let go a hair inside the meshing distance of a
// mounted gear of its kind, it still mounts, because it lands on the point. The gear passes over
// the mounted one on its way there, which must not be held against it either.
TEST_F(GearsTest, AGearLetGoJustShortOfTheMeshingSpotStillMounts) {
  gears::GearPoint* a = Point({-300, 0});
  gears::GearPoint* b = Point({-150, 0});
  gears::GearBehaviour* big = Gear(1, 100, {-520, -170});
  gears::GearBehaviour* small = Gear(1, 50, {-530, 200});
  Frame(2);
  Mount(big, a);
  small->Select();
  small->transform()->SetPosition({-320, 60, 0});  // over the big gear
  Frame(3);
  EXPECT_FALSE(small->validAssignation);
  small->transform()->SetPosition({-150.4f, 0.2f, 0});  // 149.6 from the big gear's centre
  Frame(3);
  small->Release();
  Frame(30);
  EXPECT_EQ(b->spaceOwner(), small);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// A pointer steered with the keys or a pad picks gears up with Confirm and lets go on its
// release; with the mouse or a finger the pointer button does it.
TEST_F(GearsTest, ASteeredCursorPicksUpWithConfirm) {
  gears::GearBehaviour* g = Gear(1, 50, {0, 0});
  auto* go = engine::GameObject::Create("Cursor");
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->isTrigger = true;
  box->size = {24, 24};
  auto* movement = go->AddComponent<mg::CursorMovement>();
  movement->cursorMode = mg::CursorMovement::kSimulated;
  auto* hand = go->AddComponent<gears::GearsCursorBehaviour>();
  hand->minigameManager = manager;
  hand->Awake();
  Frame(3);
  ASSERT_EQ(hand->gear.Get(), g);  // the trigger found the gear under the cursor
  engine_->input().InjectAction("Confirm", true);
  Frame();
  EXPECT_TRUE(g->isSelected());
  engine_->input().InjectAction("Confirm", false);
  Frame();
  EXPECT_FALSE(g->isSelected());
}

// A press that lands on a gear the cursor has not reached yet picks it up: a finger, and the
// mouse as well (it counts as a touch), both look under the press.
TEST_F(GearsTest, APressOnAGearPicksItUpByFingerAndByMouse) {
  for (bool mouse : {false, true}) {
    SCOPED_TRACE(mouse ? "mouse" : "finger");
    gears::GearBehaviour* g = Gear(1, 50, {200, 100});
    g->gameObject()->layer = engine::Layers::FromName("Stamp");
    auto* go = engine::GameObject::Create("Cursor");
    go->transform()->SetPosition({-500, -300, 0});  // far from the gear
    go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    go->AddComponent<mg::CursorMovement>()->cursorMode = mg::CursorMovement::kReal;
    auto* hand = go->AddComponent<gears::GearsCursorBehaviour>();
    hand->minigameManager = manager;
    hand->Awake();
    Frame(2);
    const engine::Vec2 at = camera->WorldToScreenPoint({200, 100, 0});
    if (mouse) {
      engine_->input().InjectMouseMove(at);
      engine_->input().InjectMouseButton(engine::MouseButton::Left, true);
    } else {
      engine_->input().InjectTouch(1, at, true);
    }
    Frame();
    EXPECT_TRUE(g->isSelected());
    if (mouse) engine_->input().InjectMouseButton(engine::MouseButton::Left, false);
    else engine_->input().InjectTouch(1, at, false);
    Frame();
    EXPECT_FALSE(g->isSelected());
    world().DestroyImmediate(go);
    world().DestroyImmediate(g->gameObject());
    Frame();
  }
}

}  // namespace
}  // namespace gametest
