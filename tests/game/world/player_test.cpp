// The hero: movement over physics steps, direction sectors, flips, the shy poses, the spline
// floor and the scripted walk.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "engine/path/bezier_path.h"
#include "engine/routine/routine.h"
#include "src/world/player/player_bezier_movement.h"
#include "src/world/player/player_dust_clouds.h"
#include "src/world/player/player_walk_to.h"
#include "tests/game/world/hero_fixture.h"

namespace gametest {
namespace {

using fennow::Player::AnimationDirection;
using fennow::Player::PlayerAnimator;
using fennow::Player::PlayerController;

class PlayerTest : public HeroTest {
 protected:
  void SetUp() override {
    MakeHero();
    movement->maximumSpeed = 100;
    movement->sprintSpeed = 200;
    movement->acceleration = 1000;
    movement->deacceleration = 500;
    movement->verticalSpeedMultiplier = 0.5f;
    Frame();  // Start runs
  }
  float Dt() const { return engine::Time::FixedDeltaTime(); }
};

// The speed is measured before vertical movement is scaled, while vx and vy are what the body
// receives. That is why the row going down expects a speed of 40 but a vertical velocity of -20.
struct MoveCase {
  const char* name;
  float h, v, sensitivity;
  bool sprint;
  int steps;
  float speed;   // expected speed after the steps
  float vx, vy;  // expected velocity
};

// In the diagonal row the direction is normalised first, so each part is 100 / 1.414 = 70.7, and
// the vertical part is then halved to 35.4. Half deflection is normalised too, which is why it
// still reaches 100.
TEST_F(PlayerTest, HandleMovementTable) {
  const float dt = Dt();  // 0.02
  // Acceleration 1000/s gives 20 per step; walking cap 100, sprint cap 200.
  const MoveCase cases[] = {
      {"one step right", 1, 0, 0, false, 1, 20, 20, 0},
      {"capped at walking speed", 1, 0, 0, false, 10, 100, 100, 0},
      {"sprint goes past walking speed", 1, 0, 0, true, 8, 160, 160, 0},
      {"sprint capped", 1, 0, 0, true, 20, 200, 200, 0},
      {"diagonal: same speed, vertical halved", 1, 1, 0, false, 10, 100, 100 / std::sqrt(2.0f),
       0.5f * 100 / std::sqrt(2.0f)},
      {"half deflection still full speed", 0.5f, 0, 0, false, 10, 100, 100, 0},
      {"down", 0, -1, 0, false, 2, 40, 0, -20},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* m = movement;
    // A fresh hero state for each row.
    for (int i = 0; i < 100; ++i) m->HandleMovement(0, 0, false);
    // The fastest row ends at 200 and an idle step takes off 10, so 20 steps are enough to stop
    // and 100 leave plenty of room. Without this, speed left from one row would spoil the next.
    ASSERT_EQ(m->Speed(), 0);
    settings->SetMovementSensitivity(c.sensitivity);
    for (int i = 0; i < c.steps; ++i) m->HandleMovement(c.h, c.v, c.sprint);
    EXPECT_NEAR(m->Speed(), c.speed, 1e-3);
    EXPECT_NEAR(body->velocity.x, c.vx, 1e-3);
    EXPECT_NEAR(body->velocity.y, c.vy, 1e-3);
  }
  (void)dt;
}

TEST_F(PlayerTest, ReleasingSprintDropsToWalkingSpeedAtOnceButLettingGoGlides) {
  // Sprinting reaches its cap after 200 / 20 = 10 steps; the other ten show that it stays there.
  for (int i = 0; i < 20; ++i) movement->HandleMovement(1, 0, true);
  EXPECT_FLOAT_EQ(movement->Speed(), 200);
  EXPECT_TRUE(movement->IsInSprintSpeed());
  // With the direction still held, the walking cap applies in the very next step: 200 becomes 100,
  // not 190.
  movement->HandleMovement(1, 0, false);
  EXPECT_FLOAT_EQ(movement->Speed(), 100);
  // No input: 10 per step off, still heading right.
  movement->HandleMovement(0, 0, false);
  EXPECT_FLOAT_EQ(movement->Speed(), 90);
  // The heading is kept while the hero glides, since there is no input left to take it from.
  EXPECT_EQ(movement->MovementVector(), engine::Vec2(1, 0));
  for (int i = 0; i < 9; ++i) movement->HandleMovement(0, 0, false);
  EXPECT_FLOAT_EQ(movement->Speed(), 0);
  // Nine more steps brought the speed from 90 to 0. One further step at rest must leave no
  // heading.
  movement->HandleMovement(0, 0, false);
  EXPECT_EQ(movement->MovementVector(), engine::Vec2(0, 0));
}

TEST_F(PlayerTest, SensitivityThresholdThroughTheRealInputPath) {
  // The threshold itself counts as movement, so 0.5 against 0.5 moves and 0.49 does not. Only the
  // size of the deflection matters, so -0.3 passes 0.25. A stick at rest never moves the hero,
  // even with a threshold of 0.
  struct Row {
    float deflection, sensitivity;
    bool moves;
  } rows[] = {{0.5f, 0.5f, true}, {0.49f, 0.5f, false}, {-0.3f, 0.25f, true}, {0.0f, 0.0f, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.deflection);
    Axes(0, 0);
    // These frames let the hero come to rest, so that no row inherits speed from the one before.
    Frame(30);
    ASSERT_EQ(movement->Speed(), 0);
    settings->SetMovementSensitivity(r.sensitivity);
    Axes(r.deflection, 0);
    Frame(2);
    // Input below the threshold is already removed in the controller, so its axis reads 0 and the
    // movement code never sees it.
    EXPECT_EQ(controller->HorizontalAxis() != 0, r.moves);
    EXPECT_EQ(movement->Speed() > 0, r.moves);
  }
}

TEST_F(PlayerTest, MovementOffZeroesInputAndTheHeroGlidesToAStop) {
  Axes(1, 0);
  Frame(20);
  float before = movement->Speed();
  ASSERT_GT(before, 0);
  controller->SetMovementEnabled(false, "test");
  Frame(1);
  // The input goes to 0 at once but the speed does not. Gliding down from 100 at 500 per second
  // takes 0.2 s, well inside the 60 frames that follow.
  EXPECT_EQ(controller->HorizontalAxis(), 0);
  EXPECT_GT(movement->Speed(), 0);
  EXPECT_LT(movement->Speed(), before);
  Frame(60);
  EXPECT_EQ(movement->Speed(), 0);
}

TEST_F(PlayerTest, PushingIntoAWallShowsIdle) {
  auto* wall = engine::GameObject::Create("Wall");
  // The wall's near face is at 60 - 10 = 50 and the hero's front is 20 ahead of his centre, so he
  // walks 30 units from the origin before they touch.
  wall->transform()->SetPosition({60, 0, 0});
  wall->AddComponent<engine::BoxCollider2D>()->size = {20, 200};
  hero->AddComponent<engine::BoxCollider2D>()->size = {40, 40};
  Axes(1, 0);
  Frame(90);
  EXPECT_TRUE(movement->IsInCollision());
  // Speed follows the input and stays above 0 against the wall, so the animation cannot rely on it
  // alone; CanAnimateMovement also takes the blocked contact into account.
  EXPECT_GT(movement->Speed(), 0);
  EXPECT_FALSE(movement->CanAnimateMovement());
  EXPECT_FALSE(animator->GetBool("IsMoving"));
  // Sliding along it: the contact moves, so he walks.
  Axes(1, 1);
  Frame(5);
  EXPECT_TRUE(movement->CanAnimateMovement());
}

TEST_F(PlayerTest, DirectionSectorsAtTheirBoundaries) {
  // Angles run clockwise from straight up, in degrees. Each upper limit belongs to its own sector,
  // so 25 is still Up and 25.01 is DiagonalUp. The left half mirrors the right and gives the same
  // values, because the left side is drawn by flipping the sprite.
  struct Row {
    float angle;
    AnimationDirection dir;
  } rows[] = {{0, AnimationDirection::Up},
              {25, AnimationDirection::Up},
              {25.01f, AnimationDirection::DiagonalUp},
              {65, AnimationDirection::DiagonalUp},
              {65.01f, AnimationDirection::Horizontal},
              {115, AnimationDirection::Horizontal},
              {115.01f, AnimationDirection::DiagonalDown},
              {155, AnimationDirection::DiagonalDown},
              {155.01f, AnimationDirection::Down},
              {205, AnimationDirection::Down},
              {205.01f, AnimationDirection::DiagonalDown},
              {245.01f, AnimationDirection::Horizontal},
              {295, AnimationDirection::Horizontal},
              {295.01f, AnimationDirection::DiagonalUp},
              {335, AnimationDirection::DiagonalUp},
              {335.01f, AnimationDirection::Up}};
  for (const Row& r : rows) EXPECT_EQ(heroAnimator->GetAnimationDirection(r.angle), r.dir) << r.angle;
  EXPECT_FLOAT_EQ(PlayerAnimator::GetMovementAngle({0, 1}), 0);
  EXPECT_FLOAT_EQ(PlayerAnimator::GetMovementAngle({1, 0}), 90);
  EXPECT_FLOAT_EQ(PlayerAnimator::GetMovementAngle({0, -1}), 180);
  EXPECT_FLOAT_EQ(PlayerAnimator::GetMovementAngle({-1, 0}), 270);
  // No movement has no angle of its own and gives 0, the same as straight up, so callers must tell
  // the two apart by other means.
  EXPECT_FLOAT_EQ(PlayerAnimator::GetMovementAngle({0, 0}), 0);
}

TEST_F(PlayerTest, FlipsOnlyForSidewaysOrDiagonalSteps) {
  struct Step {
    engine::Vec2 v;
    bool flippedAfter;
  } steps[] = {{{-1, 0}, true},  {{0, 1}, true},   {{0, -1}, true}, {{1, 1}, false},
               {{0, -1}, false}, {{-1, -1}, true}, {{1, 0}, false}};
  // The rows build on each other: straight up or down keeps whatever flip the last sideways or
  // diagonal step left. After {1, 1} has cleared the flip, {0, -1} therefore leaves it cleared.
  for (const Step& s : steps) {
    heroAnimator->HandleAnimation(true, s.v.Normalized(), false);
    EXPECT_EQ(sprite->flipX, s.flippedAfter) << s.v.x << "," << s.v.y;
  }
  // In such a dialogue a step to the left must not turn him; the last row left the sprite
  // unflipped and it stays so.
  controller->IsInMultiTargetDialogue = true;
  heroAnimator->HandleAnimation(true, {-1, 0}, false);
  EXPECT_FALSE(sprite->flipX);
}

TEST_F(PlayerTest, AnimatorParametersWalkSprintAndTheStopTransition) {
  // Called directly with moving, direction and sprinting, so the values can be read without
  // waiting for physics. Sprinting shows only in the playback speed, 1.5 against 1.0 for walking.
  heroAnimator->updateAnimator(true, {-1, 0}, true);
  EXPECT_TRUE(animator->GetBool("IsMoving"));
  EXPECT_FLOAT_EQ(animator->GetFloat("WalkBlend"), 0.25f);
  EXPECT_FLOAT_EQ(animator->GetFloat("TransitionBlend"), 0.33f);
  EXPECT_FLOAT_EQ(animator->speed, 1.5f);
  heroAnimator->updateAnimator(true, {0, 1}, false);
  EXPECT_FLOAT_EQ(animator->speed, 1.0f);
  EXPECT_FLOAT_EQ(animator->GetFloat("TransitionBlend"), 0.33f);  // no new transition while walking
  // Stopping after walking left plays the horizontal turn, not the up one.
  heroAnimator->updateAnimator(false, {-1, 0}, false);
  EXPECT_FALSE(animator->GetBool("IsMoving"));
  EXPECT_FLOAT_EQ(animator->GetFloat("TransitionBlend"), 0.33f);
}

TEST_F(PlayerTest, WalkingReachesTheWalkStateAndStoppingReturnsToIdle) {
  Axes(1, 0);
  Frame(40);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  Axes(0, 0);
  // The hero first glides for about 0.2 s and then has to pass through the stop transition, so
  // Idle is expected only after a good second.
  Frame(60);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(PlayerTest, ShyPosesAlternateNearACharacterAndResetAway) {
  bool near = true;
  // The lambda holds a reference to the local variable, so changing near later changes what the
  // animator is told. It also accepts no radius but 350, which checks the distance the animator
  // asks about.
  PlayerAnimator::ShyCheck = [&near](engine::Vec3, float radius) { return near && radius == 350; };
  heroAnimator->updateAnimator(false, {}, false);
  ASSERT_TRUE(heroAnimator->IsInShyDistance());
  std::string first = heroAnimator->CurrentShyIdleAnimation();
  // Pose a has the blend value 0.3 and pose b has 1.0; the value 0.6 looked for below is the pose
  // between them.
  EXPECT_FLOAT_EQ(animator->GetFloat("IdleBlend"), first == "a" ? 0.3f : 1.0f);
  // The timer is drawn between 3 and 5 seconds; the lower limit gives way by 0.03 for time that
  // may already have been counted off.
  EXPECT_GE(heroAnimator->ShyTimer(), 3.0f - 0.03f);
  EXPECT_LE(heroAnimator->ShyTimer(), 5.0f);
  // Idle for up to 6 s: one switch, through the in-between pose.
  bool sawTransition = false;
  // At 60 frames a second, 360 frames are 6 seconds, longer than the longest timer of 5, so a
  // switch must fall within the loop.
  for (int i = 0; i < 360 && heroAnimator->CurrentShyIdleAnimation() == first; ++i) {
    Frame();
    if (animator->GetFloat("IdleBlend") == 0.6f) sawTransition = true;
  }
  EXPECT_TRUE(sawTransition);
  EXPECT_NE(heroAnimator->CurrentShyIdleAnimation(), first);
  near = false;
  Frame(2);
  EXPECT_FALSE(heroAnimator->IsInShyDistance());
  EXPECT_FLOAT_EQ(animator->GetFloat("IdleBlend"), 0);
  // ShyCheck is static and outlives the test, while the variable its lambda refers to does not, so
  // it has to be cleared before returning.
  PlayerAnimator::ShyCheck = nullptr;
}

TEST_F(PlayerTest, ComingBackNearACharacterPicksEitherShyPose) {
  bool near = false;
  PlayerAnimator::ShyCheck = [&near](engine::Vec3, float) { return near; };
  std::set<std::string> seen;
  // Each visit is an arrival followed by a departure, so the pose is picked afresh every time. If
  // the pick were even, forty visits showing the same pose would have a chance of about 1 in 2^39.
  for (int visit = 0; visit < 40; ++visit) {
    near = true;
    heroAnimator->updateAnimator(false, {}, false);
    seen.insert(heroAnimator->CurrentShyIdleAnimation());
    near = false;
    heroAnimator->updateAnimator(false, {}, false);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b"}));
  PlayerAnimator::ShyCheck = nullptr;
}

TEST_F(PlayerTest, ASecondControllerRemovesItsOwnObject) {
  // The handle turns null when the object is destroyed, where a plain pointer would be left
  // pointing at freed memory.
  engine::Ref<engine::GameObject> other = engine::GameObject::Create("Fennow2");
  other->AddComponent<PlayerController>();
  Frame();
  EXPECT_FALSE(other) << "the second controller's object is gone";  // freed by now: ask its handle
  EXPECT_EQ(PlayerController::Instance(), controller);
  // Destroying the hero must also clear the shared instance, or later callers would be handed a
  // controller that no longer exists.
  engine::Destroy(hero);
  Frame();
  EXPECT_EQ(PlayerController::Instance(), nullptr);
}

TEST_F(PlayerTest, SplineFloorPullsTheHeroAQuarterOfTheGapAndIgnoresVertical) {
  auto* floor = engine::GameObject::Create("Floor");
  auto* path = floor->AddComponent<engine::BezierPath>();
  // A straight ramp rising 45 degrees from (-500,-500) to (500,500).
  path->points = {{{-500, -500}, {-400, -400}, {-400, -400}}, {{500, 500}, {400, 400}, {400, 400}}};
  auto* bez = hero->AddComponent<fennow::Player::PlayerBezierMovement>();
  bez->spline = path;
  // The hero is held 10 units above the path, so with the nearest point at height 50 his target
  // height is 60. One step covers a quarter of that gap and takes him from 0 to 15.
  bez->deltaY = 10;
  bez->rotationSpeed = 1000;
  movement->followSpline = true;
  hero->transform()->SetPosition({100, 0, 0});
  // Start is called by hand, because running a frame could add movement steps of its own before
  // the values are checked.
  movement->Start();
  bez->Start();
  movement->HandleMovement(0, 1, false);  // vertical input does nothing
  EXPECT_EQ(movement->Speed(), 0);
  // Nearest point of the line y = x to (100, 0) is (50, 50): gap 50 + 10.
  EXPECT_NEAR(hero->transform()->position().y, 15, 0.5f);
  EXPECT_NEAR(hero->transform()->rotation(), 20, 0.5f);  // 1000 deg/s * 0.02 s toward 45
  // The slope is 45 degrees everywhere on the ramp, so the rotation goes 20, 40, 45 and then holds
  // instead of passing the target.
  for (int i = 0; i < 3; ++i) movement->HandleMovement(0, 0, false);
  EXPECT_NEAR(hero->transform()->rotation(), 45, 0.5f);
}

TEST_F(PlayerTest, WalkToMovesTheHeroAtItsSpeedThenFlipsAtTheEndOfTheFrame) {
  auto* npc = engine::GameObject::Create("Otto");
  npc->transform()->SetPosition({300, 0, 0});
  auto* walk = npc->AddComponent<fennow::Player::PlayerWalkTo>();
  // The destination is relative to the character: 300 - 100 = 200. The hero starts at 0, so at a
  // speed of 100 the walk lasts two seconds.
  walk->RelativeDestination = {-100, 0};
  walk->speed = 100;
  walk->flipOnWalkEnd = true;
  Frame();
  controller->SetMovementEnabled(false);
  engine::WaitHandle done = walk->WalkTo();
  EXPECT_EQ(walk->MovementVector(), engine::Vec2(1, 0));
  Frame(60);  // one second of a two-second walk
  EXPECT_FALSE(done.IsDone());
  EXPECT_NEAR(hero->transform()->position().x, 100, 3);
  EXPECT_TRUE(animator->GetBool("IsMoving"));
  // This makes 125 frames in all, just past the 120 that two seconds need. The narrow tolerance
  // after it checks that he ends on the destination itself and not a step to either side.
  Frame(65);
  EXPECT_TRUE(done.IsDone());
  EXPECT_NEAR(hero->transform()->position().x, 200, 0.01);
  EXPECT_TRUE(sprite->flipX);
}

TEST_F(PlayerTest, WalkToInASplineSceneMovesOnlyAlongX) {
  hero->transform()->SetPosition({500, 40, 0});
  auto* npc = engine::GameObject::Create("Otto");
  auto* walk = npc->AddComponent<fennow::Player::PlayerWalkTo>();
  // In this mode the destination is the world x alone, and the height is left as it is. From 500
  // to 300 at 200 per second is one second, and 75 frames cover it.
  walk->isInBezierScene = true;
  walk->bezierDestination = 300;  // an absolute world x
  walk->speed = 200;
  Frame();
  engine::WaitHandle done = walk->WalkTo();
  EXPECT_EQ(walk->MovementVector(), engine::Vec2(-1, 0));
  Frame(75);
  EXPECT_TRUE(done.IsDone());
  EXPECT_NEAR(hero->transform()->position().x, 300, 0.01);
  EXPECT_NEAR(hero->transform()->position().y, 40, 0.01);
  EXPECT_FALSE(sprite->flipX);  // flipOnWalkEnd false: facing right at the end
}

TEST_F(PlayerTest, WalkToWhereHeStandsCompletesAtOnceAndStillFlips) {
  auto* npc = engine::GameObject::Create("Sign");
  auto* walk = npc->AddComponent<fennow::Player::PlayerWalkTo>();
  walk->flipOnWalkEnd = true;
  Frame();
  engine::WaitHandle done = walk->WalkTo();
  // The handle is done as soon as the call returns, but the flip waits for the end of the frame.
  // Code that waits on the handle can therefore still see the old facing.
  EXPECT_TRUE(done.IsDone());
  EXPECT_FALSE(sprite->flipX);
  Frame();
  EXPECT_TRUE(sprite->flipX);
}

TEST_F(PlayerTest, PlacementHelpersWarnWithoutTheHero) {
  engine::Destroy(hero);
  // The frame lets the destruction take effect, so both helpers find no hero. Each logs once,
  // which gives the count of 2.
  Frame();
  auto* npc = engine::GameObject::Create("Sign");
  auto* walk = npc->AddComponent<fennow::Player::PlayerWalkTo>();
  walk->SetPositionFromFennow();
  walk->MoveFennowToDestination();
  EXPECT_EQ(log_.Count("[PlayerWalkTo] Could not find Fennow game object."), 2);
}

TEST_F(PlayerTest, DustOnlyWhileWalkingFreely) {
  auto* vertical = engine::GameObject::Create("DustV");
  vertical->AddComponent<engine::SpriteRenderer>();
  // The two cloud objects serve as templates and are switched off so that they do not show
  // themselves. TrySpawn chooses between them by the walking direction, and the name of the
  // returned cloud tells which was used.
  vertical->SetActive(false);
  auto* horizontal = engine::GameObject::Create("DustH");
  horizontal->AddComponent<engine::SpriteRenderer>();
  horizontal->SetActive(false);
  auto* dust = hero->AddComponent<fennow::Player::PlayerDustClouds>();
  dust->verticalDustCloud = vertical;
  dust->horizontalDustCloud = horizontal;
  sprite->sortingOrder = 5;
  Frame();
  EXPECT_EQ(dust->TrySpawn(), nullptr);  // standing
  Axes(1, 0);
  Frame(10);
  engine::GameObject* cloud = dust->TrySpawn();
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->name, "DustH");
  // The hero is at sorting order 5, so a sideways cloud at 6 is drawn in front of him and the one
  // for walking down, at 4, behind him.
  EXPECT_EQ(cloud->GetComponent<engine::SpriteRenderer>()->sortingOrder, 6);
  EXPECT_NEAR(cloud->transform()->position().y, hero->transform()->position().y + 12, 1e-3);
  Axes(0, -1);
  Frame(10);
  cloud = dust->TrySpawn();
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(cloud->name, "DustV");
  EXPECT_EQ(cloud->GetComponent<engine::SpriteRenderer>()->sortingOrder, 4);
  // A handle is kept because the cloud removes itself; asking the raw pointer afterwards would
  // touch freed memory.
  engine::Ref<engine::GameObject> last = cloud;
  Frame(30);
  EXPECT_EQ(last.Get(), nullptr);  // removed once its frames have played
}

}  // namespace
}  // namespace gametest
