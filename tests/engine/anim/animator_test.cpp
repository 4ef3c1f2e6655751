/*
 * Runs the Animator component in the engine's frame loop, on a game object with a sprite renderer,
 * and checks which state and sprite each frame leaves behind. Clip events call methods registered
 * by name on a component of the same object, and these set triggers that lead to the next state.
 * Parameters are set first and Frame() is run after, as that is when the animator acts on them.
 * Further tests cover event handlers, animating an Image, and loading controllers, where the asset
 * root and the controller cache are shared state that must be put back afterwards.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "tests/engine/engine_fixture.h"

namespace {

using namespace engine;

// Stands in for the hero's own animator logic: the transition clips' end events call these,
// and each passes the transition on only at its own playing direction.
class TurnProbe : public Component {
 public:
  // The call is counted before the direction is tested, so one made during backward play shows up
  // in the count but sets no trigger.
  void FinishIdleToWalkTransition() {
    ++forwardCalls;
    // Comparing floats with == works here because 1 and -1 are exact.
    if (auto* a = gameObject()->GetComponent<Animator>(); a && a->CurrentStateSpeed() == 1)
      a->SetTrigger("transition_finished");
  }
  void FinishWalkToIdleTransition() {
    ++backwardCalls;
    if (auto* a = gameObject()->GetComponent<Animator>(); a && a->CurrentStateSpeed() == -1)
      a->SetTrigger("transition_finished");
  }
  int forwardCalls = 0, backwardCalls = 0;
};

// Sets a trigger from its Update, like game code does.
class TriggerInUpdate : public Component {
 public:
  // Fires once: the flag is cleared in the same Update, so the trigger is not set again on later
  // frames.
  void Update() override {
    if (fire) GetAnimator()->SetTrigger("talk");
    fire = false;
  }
  Animator* GetAnimator() { return gameObject()->GetComponent<Animator>(); }
  bool fire = false;
};

// The object and its components are only borrowed here; the fixture never deletes them.
class AnimatorTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    // Clip events name their methods as text, so the probe's methods have to be registered under
    // the names used in the controller's events.
    Registry()
        .Type<TurnProbe>("AnimatorTestTurnProbe")
        .Method("FinishIdleToWalkTransition", &TurnProbe::FinishIdleToWalkTransition)
        .Method("FinishWalkToIdleTransition", &TurnProbe::FinishWalkToIdleTransition);
    hero = GameObject::Create("Fennow");
    renderer = hero->AddComponent<SpriteRenderer>();
    probe = hero->AddComponent<TurnProbe>();
    trigger = hero->AddComponent<TriggerInUpdate>();
    animator = hero->AddComponent<Animator>();
    animator->controller = "anim/fennow.json";
    animator->Awake();  // set after the component woke: load now (the first frame would, too)
  }
  // Runs frames until the state is reached (or the limit), returning the frames it took.
  int RunUntil(const std::string& state, int limit = 120) {
    // A frame runs before the first check, so the result is at least 1 even if the state was
    // already current. Reaching the limit gives -1, which the callers' "greater than 0" checks
    // turn into a failure.
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (animator->CurrentStateName() == state) return i;
    }
    return -1;
  }
  GameObject* hero = nullptr;
  SpriteRenderer* renderer = nullptr;
  TurnProbe* probe = nullptr;
  TriggerInUpdate* trigger = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TheHeroControllerLoadsAndShowsItsFirstFrame) {
  ASSERT_TRUE(animator->HasController()) << "assets/anim/fennow.json failed to load";
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(renderer->spritePath(), "sprites/fennow/idle_0.svg");
  EXPECT_TRUE(renderer->sprite());
  Frame(30);  // half a second of a 6 fps idle: frame 3
  EXPECT_EQ(renderer->spritePath(), "sprites/fennow/idle_3.svg");
  EXPECT_FALSE(log_.Contains(LogLevel::Error, ""));
}

TEST_F(AnimatorTest, TurnClipsPlayBothWaysAndTheirEventsFinishTheTurn) {
  ASSERT_TRUE(animator->HasController());
  animator->SetFloat("TransitionBlend", 0.33f);  // sideways
  animator->SetFloat("WalkBlend", 0.25f);
  // The blend values above are set before the frame that starts the turn, so its very first sprite
  // is already the horizontal one.
  animator->SetBool("IsMoving", true);
  Frame();
  EXPECT_EQ(animator->CurrentStateName(), "IdleToWalk");
  EXPECT_EQ(renderer->spritePath(), "sprites/fennow/idle_to_walk_horizontal_0.svg");
  // Two frames at 15 fps: the end event, then the trigger takes him to Walk.
  const int toWalk = RunUntil("Walk");
  EXPECT_GT(toWalk, 0);
  // Two clip frames at 15 fps last 0.133 s, or 8 game frames at 60 fps, which leaves two for the
  // event and the trigger.
  EXPECT_LE(toWalk, 10);
  EXPECT_EQ(probe->forwardCalls, 1);
  EXPECT_EQ(renderer->spritePath().rfind("sprites/fennow/walk_horizontal_", 0), 0u);
  // Stopping plays the same clip backwards from its last frame.
  animator->SetBool("IsMoving", false);
  Frame();
  EXPECT_EQ(animator->CurrentStateName(), "WalkToIdle");
  EXPECT_FLOAT_EQ(animator->CurrentStateSpeed(), -1);
  // The clip has two frames, so backward play begins at number 1.
  EXPECT_EQ(renderer->spritePath(), "sprites/fennow/idle_to_walk_horizontal_1.svg");
  EXPECT_GT(RunUntil("Idle"), 0);
  EXPECT_GE(probe->backwardCalls, 1);
  EXPECT_FALSE(animator->GetBool("transition_finished"));  // consumed
}

TEST_F(AnimatorTest, ATriggerSetInUpdateActsInTheSameFrameAndSpeedIsGlobal) {
  ASSERT_TRUE(animator->HasController());
  trigger->fire = true;
  // This holds only if component Updates run before the animator steps. In the other order Talk
  // would be reached one frame later.
  Frame();
  EXPECT_EQ(animator->CurrentStateName(), "Talk");
  animator->SetTrigger("idle");
  Frame();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  // Sprinting plays faster: a 1.5 speed moves the idle clip 1.5 times as far.
  animator->Play("Idle");
  animator->speed = 1.5f;
  Frame(20);
  // Twenty frames are a third of a second, and 1.5 times that is 0.5. The formula takes the idle
  // clip to last one second, so a change to its length changes this value.
  EXPECT_NEAR(animator->NormalizedTime(), 20 / 60.0f * 1.5f, 1e-3);
}

TEST_F(AnimatorTest, EventHandlersAndMissingMethods) {
  auto c = ParseAnimatorController(R"({"clips": {"c": {"frames": ["fennow/idle_0.svg", "fennow/idle_1.svg"], "fps": 10,
      "events": [{"frame": 1, "method": "Blink"}, {"frame": 1, "method": "Nobody"}]}},
      "states": [{"name": "S", "clip": "c"}]})",
                                   "inline", nullptr);
  ASSERT_TRUE(c);
  animator->SetController(c);
  int blinks = 0;
  // The handler serves an event for which no component here has a method, while "Nobody" is left
  // without either.
  animator->SetEventHandler("Blink", [&] { ++blinks; });
  Frame(24);  // two loops of 0.2 s
  EXPECT_EQ(blinks, 2);
  EXPECT_EQ(log_.Count("clip event 'Nobody' found no method of that name on 'Fennow'"), 1);  // warned once
}

TEST_F(AnimatorTest, OnACanvasItAnimatesTheImage) {
  auto* prompt = GameObject::Create("Prompt");
  auto* image = prompt->AddComponent<Image>();
  auto* a = prompt->AddComponent<Animator>();
  a->SetController(ParseAnimatorController(
      R"({"clips": {"c": {"frames": ["fennow/idle_0.svg", "fennow/idle_1.svg"], "fps": 3}}, "states": [{"name": "S", "clip": "c"}]})",
      "inline", nullptr));
  // No frame has run yet: SetController itself has to show the first sprite.
  ASSERT_TRUE(image->sprite);
  const auto first = image->sprite;
  // At 3 fps the second sprite is due after 20 frames. The extra one keeps rounding from deciding
  // the result.
  Frame(21);  // a third of a second and a bit
  ASSERT_TRUE(image->sprite);
  EXPECT_NE(image->sprite, first);
}

TEST_F(AnimatorTest, EveryControllerOfTheGameLoads) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Files::AssetPath("anim"))) {
    if (entry.path().extension() != ".json") continue;
    ++count;
    const std::string rel = "anim/" + entry.path().filename().string();
    EXPECT_TRUE(LoadAnimatorController(rel)) << rel;
  }
  // A lower bound, so that an empty or wrong folder cannot pass.
  EXPECT_GE(count, 5);
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "[Animator]"));
}

TEST_F(AnimatorTest, LoadErrorsNameTheFile) {
  const std::string saved = Files::AssetRoot();
  // The process id keeps test processes running at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("fennow-anim-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "anim");
  ASSERT_TRUE(Files::WriteAtomic((dir / "anim" / "broken.json").string(), "{\"states\": [", false));
  ASSERT_TRUE(Files::WriteAtomic(
      (dir / "anim" / "nosprite.json").string(),
      R"({"clips": {"c": {"frames": ["fennow/none.svg"]}}, "states": [{"name": "S", "clip": "c"}]})", false));
  // Switched only after the ASSERTs above, which leave the function on failure and would skip the
  // restore.
  Files::SetAssetRoot(dir.string());
  // Cleared at both switches of the root, so that a controller cached under one is not handed out
  // under the other.
  ClearAnimatorControllerCache();
  EXPECT_FALSE(LoadAnimatorController("anim/broken.json"));
  EXPECT_FALSE(LoadAnimatorController("anim/nosprite.json"));
  EXPECT_FALSE(LoadAnimatorController("anim/missing.json"));
  auto* lone = GameObject::Create("Lamp")->AddComponent<Animator>();
  lone->controller = "anim/missing.json";
  // This frame has to come before the root is restored, since the lone animator looks for its file
  // only now.
  Frame();  // loads on its first step
  Files::SetAssetRoot(saved);
  ClearAnimatorControllerCache();
  std::filesystem::remove_all(dir);
  // The log outlives the temporary folder, so the messages can be checked after the cleanup.
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "[Animator] anim/broken.json: malformed JSON"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error,
                            "anim/nosprite.json: clips.c.frames[0]: sprite file not found: 'sprites/fennow/none.svg'"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "cannot read the controller 'anim/missing.json'"));
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "'Lamp' has no usable controller"));
  Frame();  // an animator without a controller does nothing, quietly
  EXPECT_EQ(lone->CurrentStateName(), "");
}

}  // namespace
