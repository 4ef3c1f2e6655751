// The pieces every minigame shares: the instructions card, the pointer, the load indicators and
// the placeholder minigame.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "src/core/mobile_input_helper.h"
#include "src/minigames/common/linear_load_indicator.h"
#include "src/minigames/common/minigame_instructions.h"
#include "src/minigames/common/minigame_placeholder.h"
#include "src/minigames/common/radial_load_indicator.h"
#include "src/core/background_audio_track_manager.h"
#include "src/minigames/common/minigame_completion.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace gametest {
namespace {

// The minigame's root starts inactive, so finding it active proves that the card was dismissed.
// The button is due after 1 s (60 frames) and the slide takes 0.5 s (30 frames); the tests step 70
// and 40 frames to have ten to spare.
class InstructionsTest : public MinigameTest {
 protected:
  InstructionsTest() {
    root = engine::GameObject::Create("Minigame");
    root->SetActive(false);
    card = engine::GameObject::Create("Card");
    auto* main = engine::GameObject::Create("Main", card->transform());
    engine::GameObject::Create("FadeableTitle", main->transform())->AddComponent<engine::SpriteRenderer>();
    // Starts hidden and is looked up by name later, so the tests can see the card switch it on.
    engine::GameObject::Create("Button", card->transform())->SetActive(false);
    instructions = card->AddComponent<mg::MinigameInstructions>();
    instructions->buttonTimer = 1;
    instructions->slideOutTime = 0.5f;
    instructions->minigame = root;
  }
  // Press and release each get a frame of their own, so the card sees the action go down and come
  // up again.
  void PressConfirm() {
    engine_->input().InjectAction("Confirm", true);
    Frame();
    engine_->input().InjectAction("Confirm", false);
    Frame();
  }
  engine::GameObject* root = nullptr;
  engine::GameObject* card = nullptr;
  mg::MinigameInstructions* instructions = nullptr;
};

// Only three frames pass in all, 0.05 s of the 1 s the button needs, so the press must be ignored
// and not remembered.
TEST_F(InstructionsTest, ConfirmBeforeTheButtonDoesNothing) {
  Frame();
  EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.2f);
  PressConfirm();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_FALSE(card->transform()->Find("Button")->gameObject()->activeSelf());
}

TEST_F(InstructionsTest, ConfirmAfterTheButtonSlidesTheCardAwayAndStartsTheMinigame) {
  Frame(70);
  ASSERT_TRUE(instructions->buttonActive);
  ASSERT_TRUE(card->transform()->Find("Button")->gameObject()->activeSelf());
  // A Ref turns false once its object is destroyed; the plain card pointer could not be checked
  // after the slide.
  engine::Ref<engine::GameObject> cardRef = card;
  PressConfirm();
  EXPECT_TRUE(root->activeSelf());
  Frame(40);
  EXPECT_FALSE(cardRef);
  // Searches the whole world and not just the card's children, so a title that was moved out from
  // under the card and left behind would be caught too.
  EXPECT_FALSE(world().Find("FadeableTitle"));
}

TEST_F(InstructionsTest, AClickAlsoStartsTheMinigame) {
  Frame(70);
  engine_->input().InjectMouseMove({640, 360});
  engine_->input().InjectMouseButton(engine::MouseButton::Left, true);
  Frame();
  engine_->input().InjectMouseButton(engine::MouseButton::Left, false);
  Frame();
  EXPECT_TRUE(root->activeSelf());
}

// The view reaches 640 units to the right of the centre, so x 3000 is far outside it.
TEST_F(InstructionsTest, ThePauseScreenMovesOutOfView) {
  auto* pause = engine::GameObject::Create("PauseScreen", gm->transform());
  Frame();
  EXPECT_EQ(pause->transform()->position(), (engine::Vec3{3000, 0, 0}));
}

// The body is kinematic, so the pointer moves by the velocity that HandleMovement gives it. Speed
// 300 means 5 units a frame.
class PointerTest : public MinigameTest {
 protected:
  PointerTest() {
    auto* go = engine::GameObject::Create("Pointer");
    body = go->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::BodyType::Kinematic;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {60, 90};
    pointer = go->AddComponent<mg::CursorMovement>();
    pointer->cursorSpeed = 300;
    pointer->cursorMode = mg::CursorMovement::kSimulated;
    Frame();
  }
  engine::Rigidbody2D* body = nullptr;
  mg::CursorMovement* pointer = nullptr;
};

// No frame runs between the calls and the checks: the velocity must be set within HandleMovement
// itself, with no gliding to a halt.
TEST_F(PointerTest, ReleasingTheStickStopsAtOnce) {
  pointer->HandleMovement(1, 0);
  EXPECT_FLOAT_EQ(body->velocity.x, 300);
  pointer->HandleMovement(0, 0);
  EXPECT_FLOAT_EQ(body->velocity.x, 0);
  EXPECT_FLOAT_EQ(body->velocity.y, 0);
  EXPECT_FLOAT_EQ(pointer->speed, 0);
}

TEST_F(PointerTest, DiagonalIsAsFastAsStraight) {
  struct Case {
    float h, v;
  };
  // The input gives only a direction. Unscaled, (1, 1) would move at about 424 and (0.2, -0.9) at
  // about 277; both must come out at 300, so a half-tilted stick is as fast as a full one.
  for (Case c : {Case{1, 0}, Case{0, -1}, Case{1, 1}, Case{-0.7f, 0.7f}, Case{0.2f, -0.9f}}) {
    pointer->HandleMovement(c.h, c.v);
    EXPECT_NEAR(std::sqrt(body->velocity.SqrLength()), 300, 1e-3) << c.h << "," << c.v;
  }
}

TEST_F(PointerTest, NeverLeavesTheScreenByMoreThanTwoThirdsOfItsBox) {
  engine::Rect view = camera->VisibleWorldRect();
  for (engine::Vec2 push :
       {engine::Vec2{1, 0}, engine::Vec2{-1, 0}, engine::Vec2{0, 1}, engine::Vec2{0, -1}, engine::Vec2{1, 1}}) {
    // 300 frames at 300 units a second make 1500 units, more than the 1280 of the view's width.
    // That matters because each push starts where the last one ended, so the second has to cross
    // the whole screen.
    for (int i = 0; i < 300; ++i) {
      pointer->HandleMovement(push.x, push.y);
      Frame();
    }
    engine::Vec3 p = pointer->transform()->position();
    // The box is 60 x 90 around its centre; at most 40 x 60 of it may hang outside.
    EXPECT_LE(p.x + 30 - (view.x + view.width), 40) << push.x;
    EXPECT_LE(view.x - (p.x - 30), 40) << push.x;
    EXPECT_LE(p.y + 45 - (view.y + view.height), 60) << push.y;
    EXPECT_LE(view.y - (p.y - 45), 60) << push.y;
    // Without this, a pointer that never moved would pass the four limits above.
    EXPECT_GT(std::abs(p.x) + std::abs(p.y), 300) << "it did move";
  }
}

// Screen (740, 310) lies 100 right of and 50 above the centre, which is world (100, 50). The call
// with no input must leave the pointer there.
TEST_F(PointerTest, RealModeFollowsThePointer) {
  pointer->cursorMode = mg::CursorMovement::kReal;
  engine_->input().InjectMouseMove({640 + 100, 360 - 50});
  Frame();
  pointer->HandleMovement(0, 0);
  engine::Vec3 p = pointer->transform()->position();
  EXPECT_NEAR(p.x, 100, 1e-3);
  EXPECT_NEAR(p.y, 50, 1e-3);
}

// With a load time of 1 s the arc changes by 6 degrees a frame. The load indicator empties _Arc2
// from 360 to 0, while the timer fills _Arc1 from 0 to 360; the tests read both from the sprite's
// material.
class RingTest : public MinigameTest {
 protected:
  RingTest() {
    auto* go = engine::GameObject::Create("Ring");
    sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetMaterial(engine::Material::Preset("ring"));
    ring = go->AddComponent<mg::RadialLoadIndicator>();
    ring->loadTime = 1;
    Frame();
  }
  float Arc(const char* name) const { return sprite->material().GetFloat(name); }
  engine::SpriteRenderer* sprite = nullptr;
  mg::RadialLoadIndicator* ring = nullptr;
};

TEST_F(RingTest, IdleRingIsTransparent) { EXPECT_FLOAT_EQ(sprite->color.a, 0); }

TEST_F(RingTest, ActivatingTheEmptyingRingTwiceRestartsItFull) {
  ring->ActivateLoadIndicator();
  Frame(30);
  EXPECT_LT(Arc("_Arc2"), 300);
  // The ring is about half empty here. A second activation must start over at 360 at once, so 30
  // frames later it is near 180 again; the tolerance of 12 degrees is two frames' worth.
  ring->ActivateLoadIndicator();
  EXPECT_FLOAT_EQ(Arc("_Arc2"), 360);
  Frame(30);
  EXPECT_NEAR(Arc("_Arc2"), 180, 12);
  Frame(40);
  EXPECT_FLOAT_EQ(Arc("_Arc2"), 0);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

TEST_F(RingTest, PauseFreezesATimerAndPlayResumesIt) {
  ring->ActivateTimerIndicator();
  Frame(30);
  ring->pauseTimer();
  float frozen = Arc("_Arc1");
  // The pause lasts as long as the whole timer, so one that kept counting in secret would have
  // ended by now. After resuming, 30 + 10 + 40 frames pass the 60 it needs.
  Frame(60);
  EXPECT_FLOAT_EQ(Arc("_Arc1"), frozen);
  EXPECT_FALSE(ring->TimerEnded());
  ring->playTimer();
  Frame(10);
  EXPECT_GT(Arc("_Arc1"), frozen);
  Frame(40);
  EXPECT_TRUE(ring->TimerEnded());
}

// After 10 frames the arc is near 60 degrees. TimerEnded must therefore report the stop itself and
// not be worked out from a full ring.
TEST_F(RingTest, StoppingATimerEndsItThoughTheRingNeverFilled) {
  ring->ActivateTimerIndicator();
  Frame(10);
  EXPECT_FALSE(ring->TimerEnded());
  ring->StopTimerIndicator();
  EXPECT_TRUE(ring->TimerEnded());
  EXPECT_LT(Arc("_Arc1"), 360);
}

TEST_F(RingTest, RestartingATimerStartsItAgain) {
  ring->ActivateTimerIndicator();
  Frame(70);
  ASSERT_TRUE(ring->TimerEnded());
  // The flag and the arc are checked with no frame in between, so the restart has to clear both
  // immediately.
  ring->ActivateTimerIndicator();
  EXPECT_FALSE(ring->TimerEnded());
  EXPECT_FLOAT_EQ(Arc("_Arc1"), 0);
}

// The full length is a local x scale of 5.5, so the bar gains about 0.09 a frame and stands near
// 2.75 halfway. It hides by its alpha and keeps its length.
TEST_F(MinigameTest, BarGrowsToItsLengthThenHides) {
  auto* go = engine::GameObject::Create("Bar");
  auto* sprite = go->AddComponent<engine::SpriteRenderer>();
  auto* bar = go->AddComponent<mg::LinearLoadIndicator>();
  bar->loadTime = 1;
  Frame();
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0);
  bar->ActivateLoadIndicator();
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  Frame(30);
  EXPECT_NEAR(go->transform()->localScale().x, 5.5f / 2, 0.3f);
  Frame(40);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 5.5f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

// The shared ending of a win: the music goes out, the fanfare plays, and each minigame picks how
// long before the way back and whether the music returns first; a give-up goes back at once.
TEST_F(MinigameTest, CompletionWaitsAsChosenAndBringsTheMusicBackOnlyWhenAsked) {
  auto* tracks = gm->gameObject()->AddComponent<fennow::Audio::BackgroundAudioTrackManager>();
  // Six frames, so the 30 frames stepped before and after each ending are enough for a fade to
  // finish.
  tracks->fadeDuration = 0.1f;
  auto* owner = engine::GameObject::Create("Minigame");
  auto* runner = owner->AddComponent<mg::CursorMovement>();  // any live component runs the routine
  Frame(2);
  struct Case {
    const char* name;
    bool celebrate;
    float wait;
    bool musicBack;
    // An upper limit; the flag may come at most 60 frames sooner. A wait of 3.5 s is 210 frames
    // and the flag is expected between 240 and 300, so the ending takes some time besides the
    // wait. For the give-up the lower limit is negative and only the upper one counts.
    int flagBy;  // frames until the flag is written (60 a second)
    bool musicOnAfter;
  } cases[] = {
      {"the usual win", true, 3.5f, true, 60 * 5, true},
      {"a short wait", true, 0.5f, true, 60 * 2, true},
      {"the scene brings the music back", true, 0.5f, false, 60 * 2, false},
      {"given up", false, 0, true, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one save and one music player. The flag must be down again for the loop
    // below to wait at all, and the music must be up again because a case may leave it silent.
    save->SetFlag("placeholderDone", 0);
    tracks->FadeInBothSources();
    Frame(30);
    // Left empty for a give-up: without a celebration there is no wait.
    std::optional<mg::Celebration> party;
    if (c.celebrate) {
      party.emplace();
      party->waitBeforeTransition = c.wait;
      party->musicFadesBack = c.musicBack;
    }
    runner->StartRoutine(mg::CompleteMinigame(party, {"placeholderDone", 1, "", {0, 0}, false}));
    int frames = 0;
    // The cap of 8 s makes a flag that is never written fail the checks below instead of hanging
    // the test.
    while (save->GetFlag("placeholderDone") != 1 && frames < 60 * 8) {
      Frame();
      ++frames;
    }
    EXPECT_EQ(save->GetFlag("placeholderDone"), 1);
    EXPECT_LE(frames, c.flagBy);
    EXPECT_GE(frames, c.flagBy - 60) << "not much earlier either";
    Frame(30);
    EXPECT_EQ(tracks->musicSource->volume > 0, c.musicOnAfter);
  }
}

TEST_F(MinigameTest, PlaceholderWritesItsFlagAfterThreeSeconds) {
  auto* p = engine::GameObject::Create("Placeholder")->AddComponent<mg::MinigamePlaceholder>();
  p->flagName = "placeholderDone";
  p->flagValue = 1;
  p->targetScene = "NoSuchWorldScene";
  // 170 frames are 2.83 s and 190 are 3.17 s, so the two checks close in on the three seconds from
  // both sides.
  Frame(170);
  EXPECT_EQ(save->GetFlag("placeholderDone"), 0);
  Frame(20);
  EXPECT_EQ(save->GetFlag("placeholderDone"), 1);
}

// In a minigame there is no hero, so the on-screen controls hide; hidden, they must not take the
// touches that pick up the minigame's pieces (the stick sits over the left-hand gear mat).
TEST_F(MinigameTest, HiddenOnScreenControlsTakeNoTouches) {
  struct Case {
    float startAlpha;
  };
  // Starting both hidden and visible matters: a group already at alpha 0 has nothing to fade, yet
  // must still give up its touches.
  for (Case c : {Case{0}, Case{1}}) {
    auto* go = engine::GameObject::Create("MobileInput");
    go->SetActive(false);
    auto* group = go->AddComponent<engine::CanvasGroup>();
    group->alpha = c.startAlpha;
    auto* helper = go->AddComponent<fennow::GameManagement::InputManagement::MobileInputHelper>();
    helper->canvasGroup = group;
    // Activated only after the group is assigned, so the helper has it from its first frame.
    go->SetActive(true);
    Frame(2);
    EXPECT_FALSE(group->blocksRaycasts) << c.startAlpha;
    EXPECT_FALSE(group->interactable) << c.startAlpha;
    engine::Destroy(go);
    Frame();
  }
}

}  // namespace
}  // namespace gametest
