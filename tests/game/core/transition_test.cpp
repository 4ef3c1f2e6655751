// Scene transitions behind the curtain, the hero's placement, the resume point, and the
// per-scene helpers. The two core smoke scenes carry the game-manager prefab.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/letterbox.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "src/core/game_manager.h"
#include "src/core/local_manager.h"
#include "src/core/local_scaling.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/shy_animation_check.h"
#include "src/core/z_order_manager.h"
#include "src/game.h"
#include "src/world/player/player_controller.h"
#include "tests/game/asset_overlay.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using namespace fennow::GameManagement;
using engine::Vec3;

// The helpers fetch the manager anew at each call, so they stay correct after DropManager and a
// new Open. Apart from DropManager, those that go through gm() need a scene with a manager to be
// open, or they would follow a null pointer.
class TransitionTest : public GameTest {
 protected:
  TransitionTest() { fennow::RegisterGameTypes(); }

  // Loads a scene and runs its switch frame.
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene(scene));
    Frame();
  }
  // Quits to the menu: the manager object goes, the next scene makes a fresh one.
  void DropManager() {
    // Without this, the old manager would outlive the scene change and the new scene's own manager
    // would give way to it. With no manager present the call does nothing.
    if (GameManager* gm = GameManager::Instance()) world().DestroyImmediate(gm->gameObject());
  }
  GameManager* gm() { return GameManager::Instance(); }
  SceneTransitionManager* transitions() { return gm()->SceneTransition; }
  // An alpha of 1 covers the scene completely and 0 leaves it fully visible.
  float Curtain() { return transitions()->crossFade->alpha; }
  engine::GameObject* Hero() { return world().Find("Fennow"); }
  bool HeroFlipped() { return Hero()->GetComponent<engine::SpriteRenderer>()->flipX; }
  // Turns seconds into frames at 60 per second. The cast cuts off fractions, so adding 0.5 rounds
  // to the nearest frame: 1.2 s gives about 72.5 and so 72 frames.
  void Seconds(float s) { Frame(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(TransitionTest, ContinuingPlacesTheHeroAtTheSavedSpotBehindACurtainThatThenOpens) {
  struct Case {
    const char* name;
    const char* savedScene;
    Vec3 expectedPosition;
    bool expectedFlip;
  };
  // A resume point in the opened scene moves and mirrors the hero. One that names another scene is
  // ignored, and he stays where the scene file puts him, at (-200, -120) and not mirrored.
  const Case cases[] = {
      {"saved here", "CoreSmoke", {2, -1, 0}, true},
      {"saved elsewhere", "CoreSmokeNext", {-200, -120, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open("CoreSmoke");
    // The depth of 7 is there to be dropped: the hero is expected back at a depth of 0.
    gm()->SaveManager->SetLastScene(c.savedScene, {2, -1, 7}, true);
    // With the old manager gone, the resume point can only reach the next Open through what was
    // saved, not through the object's memory.
    DropManager();
    Open("CoreSmoke");
    EXPECT_EQ(Hero()->transform()->position(), c.expectedPosition);
    EXPECT_EQ(HeroFlipped(), c.expectedFlip);
    EXPECT_FLOAT_EQ(Curtain(), 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(Curtain(), 1.0f);  // the fade waits for two ends of frames
    // The extra 0.1 s is six frames of slack for the frames that pass before the fade begins.
    Seconds(transitions()->fadeDuration + 0.1f);
    EXPECT_FLOAT_EQ(Curtain(), 0.0f);
    DropManager();
  }
}

TEST_F(TransitionTest, HeroTransitionPlacesTheHeroSnapsTheCameraAndRecordsTheResumePoint) {
  Open("CoreSmoke");
  // Lets the opening fade end first, so the curtain values below come from the new transition
  // alone.
  Seconds(1);
  transitions()->TransitionFennowToScene("CoreSmokeNext", {300, -50, 0}, false);
  // Half a fade should leave the curtain partly closed; the wide bounds of 0.2 and 0.8 leave room
  // for easing and for a frame more or less.
  Seconds(transitions()->fadeDuration * 0.5f);
  EXPECT_GT(Curtain(), 0.2f);
  EXPECT_LT(Curtain(), 0.8f);
  // By now one and a half fades have passed, so the curtain has closed and the scene has switched
  // behind it.
  Seconds(transitions()->fadeDuration + 0.1f);
  ASSERT_EQ(engine::SceneManager::Get().ActiveSceneName(), "CoreSmokeNext");
  EXPECT_EQ(Hero()->transform()->position(), (Vec3{300, -50, 0}));
  EXPECT_FALSE(HeroFlipped());  // the scene had him mirrored
  EXPECT_EQ(gm()->SaveManager->LastScene(), "CoreSmokeNext");
  EXPECT_EQ(gm()->SaveManager->LastPosition(), (Vec3{300, -50, 0}));
  EXPECT_FALSE(gm()->SaveManager->LastFlipped());
  Seconds(transitions()->fadeDuration + 0.1f);
  EXPECT_FLOAT_EQ(Curtain(), 0.0f);
}

TEST_F(TransitionTest, ACustomColourAndDurationHoldForOneTransitionOnly) {
  Open("CoreSmoke");
  Seconds(1);
  // Read before the transition, because the custom duration must be undone afterwards and this is
  // the value to compare with.
  const float usual = transitions()->fadeDuration;
  transitions()->TransitionToScene("CoreSmokeNext", engine::Color::White(), 2.0f);
  Seconds(1);
  EXPECT_EQ(transitions()->CurtainImage()->color, engine::Color::White());
  EXPECT_NEAR(Curtain(), 0.5f, 0.05f);  // halfway through a 2 s fade
  EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "CoreSmoke");
  // This makes 2.2 s in total, past the 2 s closing fade, so the switch must have happened.
  Seconds(1.2f);
  EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "CoreSmokeNext");
  // At about 3.2 s the second 2 s fade is still under way. With a shorter usual duration the
  // curtain could already be open.
  Seconds(1);
  EXPECT_GT(Curtain(), 0.05f);  // fading in over 2 s too
  // At about 4.4 s both fades are over, and only then are the colour and the duration expected
  // back at their usual values.
  Seconds(1.2f);
  EXPECT_EQ(transitions()->CurtainImage()->color, engine::Color::Black());
  EXPECT_FLOAT_EQ(transitions()->fadeDuration, usual);

  // A plain transition straight after the custom one shows that nothing of the white colour or the
  // 2 s carries over.
  transitions()->TransitionToScene("CoreSmoke");
  Seconds(usual * 0.5f);
  EXPECT_EQ(transitions()->CurtainImage()->color, engine::Color::Black());
  Seconds(usual + 0.2f);
  EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "CoreSmoke");
}

TEST_F(TransitionTest, ASceneThatCannotLoadOpensTheCurtainAgainOnThisSceneWithTheHeroFree) {
  AssetOverlay assets;
  // This text breaks off inside a string and cannot be parsed, while the next one is valid JSON
  // that names an unregistered component. Loading therefore fails at two different stages.
  assets.SetScene("Damaged", R"({"objects": [{"name": "half)");
  assets.SetScene("UnknownParts", R"({"objects": [{"name": "a", "components": [{"type": "NoSuchComponent"}]}]})");
  struct Case {
    const char* scene;
    const char* why;  // in the log line
  };
  const Case cases[] = {
      {"NoSuchPlace", "there is no scene file for it"},  // a location whose scene comes later
      {"Damaged", "Damaged"},
      {"UnknownParts", "NoSuchComponent"},
  };
  for (const Case& c : cases) {
    Open("CoreSmoke");
    Seconds(1);
    std::vector<std::string> failed;
    auto listener = transitions()->OnTransitionFailed.Subscribe(
        [&](const std::string& scene, const std::string&) { failed.push_back(scene); });
    auto* hero = fennow::Player::PlayerController::Instance();
    ASSERT_NE(hero, nullptr);
    hero->movementEnabled = false;  // as a door or the map leaves him
    log_.Clear();
    transitions()->TransitionFennowToScene(c.scene, {300, -100, 0}, true);
    Seconds(2);
    EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "CoreSmoke") << c.scene;
    EXPECT_FLOAT_EQ(Curtain(), 0.0f) << c.scene;
    EXPECT_TRUE(hero->movementEnabled) << c.scene;
    // The hero's x of -200 is his place in the CoreSmoke file; 300 would mean he had been moved
    // for a scene that never opened.
    EXPECT_EQ(Hero()->transform()->position().x, -200) << c.scene << ": the hero stays where he was";
    EXPECT_EQ(failed, std::vector<std::string>{c.scene});
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, std::string("Could not go to the scene '") + c.scene))
        << c.scene;
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "staying in 'CoreSmoke'")) << c.scene;
    EXPECT_TRUE(log_.Contains(c.why)) << c.scene;
    // The listener holds a reference to this pass's `failed` list, and the manager lives on into
    // the next pass. It must be removed before the list goes out of scope.
    transitions()->OnTransitionFailed.Unsubscribe(listener);
  }
}

TEST_F(TransitionTest, TheSecondManagerGoesAndTheFirstKeepsItsState) {
  Open("CoreSmoke");
  gm()->SaveManager->SetFlag("hasBook", 1, true);
  GameManager* first = gm();
  // This scene brings a manager of its own, which has to give way to the one that already exists.
  Open("CoreSmokeNext");
  Frame();
  EXPECT_EQ(gm(), first);
  EXPECT_EQ(gm()->SaveManager->GetFlag("hasBook"), 1);
  EXPECT_EQ(world().FindObjectsOfType<GameManager>().size(), 1u);
  ASSERT_NE(LocalManager::LocalManager::Instance(), nullptr);
  EXPECT_EQ(LocalManager::LocalManager::Instance()->CurrentArea(), "WestForest");
}

TEST_F(TransitionTest, TheLocalManagerAddsTheLetterboxToTheMainCameraOnce) {
  engine::Graphics::SetScreenSize(1024, 768);
  Open("CoreSmoke");
  Frame();
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject()->GetComponents<engine::Letterbox>().size(), 1u);
  // A 16:9 picture 1024 wide is 576 high, and 576 / 768 is 0.75. The remaining 0.25 is shared by
  // two bars, which puts the lower edge at 0.125.
  EXPECT_NEAR(camera->viewport.height, 0.75f, 1e-4f);  // 4:3: bars above and below
  EXPECT_NEAR(camera->viewport.y, 0.125f, 1e-4f);
  // The screen size is shared by the whole process, so it is set back for the tests that follow.
  engine::Graphics::SetScreenSize(1280, 720);
}

TEST_F(TransitionTest, DepthScalingAndDrawOrderFollowHeight) {
  auto* host = engine::GameObject::Create("Helpers");
  auto* scaling = host->AddComponent<LocalScaling>();
  scaling->bottomY = -5;
  scaling->topY = 5;
  scaling->bottomScale = 1;
  scaling->topScale = 0.5f;
  struct Case {
    float y, scale;
  };
  // The scale runs in a straight line between the two heights and is clamped outside them. At y =
  // 0, t is 5 / 10 = 0.5, which gives 1 - 0.5 * 0.5 = 0.75; -9 and 8 take the end values.
  for (const Case& c : {Case{-9, 1}, Case{-5, 1}, Case{0, 0.75f}, Case{5, 0.5f}, Case{8, 0.5f}})
    EXPECT_FLOAT_EQ(scaling->ScaleAt(c.y), c.scale) << c.y;
  // With no distance between the heights the fraction would divide by zero, so the bottom scale is
  // expected instead.
  scaling->topY = scaling->bottomY;
  EXPECT_FLOAT_EQ(scaling->ScaleAt(-5), 1.0f);  // equal heights: t = 0

  auto make = [](const char* name, float y) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({0, y, 0});
    go->AddComponent<engine::SpriteRenderer>();
    return go;
  };
  auto* high = make("High", 1);
  auto* low = make("Low", -3);
  auto* order = host->AddComponent<ZOrderManager>();
  order->zOrderable = {high, low};
  // Undoes the equal heights set above; otherwise the scale checked after the frame would be 1 and
  // not 0.9.
  scaling->topY = 5;
  scaling->objectsToScale = {low};
  Frame();
  // The lower object stands nearer the viewer and gets the higher order, 0 against -1, so it is
  // drawn in front.
  EXPECT_EQ(low->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
  EXPECT_EQ(high->GetComponent<engine::SpriteRenderer>()->sortingOrder, -1);
  EXPECT_EQ(order->sorting, 0);
  // At y = -3, t is 2 / 10 = 0.2, so the scale is 1 - 0.2 * 0.5 = 0.9.
  EXPECT_FLOAT_EQ(low->transform()->localScale().x, 0.9f);

  auto* shy = host->AddComponent<ShyAnimationCheck>();
  // With no characters listed nobody can be near, whatever the radius.
  EXPECT_FALSE(shy->IsInShyDistance({0, 0, 0}, 100));
  shy->charactersInScene = {high};
  EXPECT_TRUE(shy->IsInShyDistance({0, 0, 0}, 2));
  EXPECT_FALSE(shy->IsInShyDistance({0, 0, 0}, 1));  // exactly the radius: not closer
  // An inactive character no longer counts, although its position and the radius are the same as
  // in the check that succeeded.
  high->SetActive(false);
  EXPECT_FALSE(shy->IsInShyDistance({0, 0, 0}, 2));
}

}  // namespace
}  // namespace gametest
