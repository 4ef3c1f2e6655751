// The magician's tent: finding objects by finger, mouse and keys, the scroll, the end of the
// search, entries that are missing, and the panning bounds.

#include <gtest/gtest.h>

#include "engine/tween/tweens.h"
#include "src/minigames/magician_tent/magician_tent_cursor_behaviour.h"
#include "src/minigames/magician_tent/magician_tent_manager.h"
#include "src/minigames/magician_tent/magician_tent_mobile_version.h"
#include "src/minigames/magician_tent/scroll_object.h"
#include "src/minigames/magician_tent/tent_object.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace gametest {
namespace {

namespace mt = fennow::Minigames::MagicianTent;

class TentTest : public MinigameTest {
 protected:
  // A manager with `entries` scroll entries (and `strays` children that are not entries), and
  // one hidden object for each entry, in a row across the picture.
  void Open(int entries, int strays = 0) {
    auto* go = engine::GameObject::Create("Scroll");
    go->SetActive(false);
    for (int i = 0; i < entries; ++i) {
      auto* entry = engine::GameObject::Create("Entry", go->transform());
      engine::GameObject::Create("Picture", entry->transform())->AddComponent<engine::SpriteRenderer>();
      scroll.push_back(entry->AddComponent<mt::ScrollObject>());
    }
    for (int i = 0; i < strays; ++i) engine::GameObject::Create("Ribbon", go->transform());
    pause = engine::GameObject::Create("PauseMenu");
    manager = go->AddComponent<mt::MagicianTentManager>();
    manager->pauseMenu = pause;
    manager->targetScene = "NoSuchWorldScene";
    go->SetActive(true);
    for (int i = 0; i < entries; ++i)
      hidden.push_back(Hidden({-400.0f + 150.0f * static_cast<float>(i), 100}, scroll[static_cast<std::size_t>(i)]));
  }

  mt::TentObject* Hidden(engine::Vec2 at, mt::ScrollObject* entry) {
    auto* go = engine::GameObject::Create("Hidden");
    go->transform()->SetPosition({at.x, at.y, 0});
    go->AddComponent<engine::SpriteRenderer>();
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {60, 60};
    auto* object = go->AddComponent<mt::TentObject>();
    object->targetObject = entry;
    return object;
  }

  mt::MagicianTentCursorBehaviour* MakeCursor(bool steered) {
    auto* go = engine::GameObject::Create("Cursor");
    go->transform()->SetPosition({-600, -300, 0});
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {20, 20};
    go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    engine::GameObject::Create("Pointer", go->transform())->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<mg::CursorMovement>()->cursorMode =
        steered ? mg::CursorMovement::kSimulated : mg::CursorMovement::kReal;
    auto* cursor = go->AddComponent<mt::MagicianTentCursorBehaviour>();
    cursor->Awake();
    return cursor;
  }

  mt::MagicianTentManager* manager = nullptr;
  engine::GameObject* pause = nullptr;
  std::vector<mt::ScrollObject*> scroll;
  std::vector<mt::TentObject*> hidden;
};

enum class Way { Finger, Mouse, Keys };

class FindBy : public TentTest, public ::testing::WithParamInterface<Way> {};

// Every object can be found by a finger, by the mouse and by a pointer steered with the keys;
// the search then ends and the pause menu goes away.
TEST_P(FindBy, EveryObjectAndTheEnd) {
  const Way way = GetParam();
  Open(3);
  mt::MagicianTentCursorBehaviour* cursor = MakeCursor(way == Way::Keys);
  Frame();
  for (mt::TentObject* object : hidden) {
    const engine::Vec3 p = object->transform()->position();
    const engine::Vec2 at = camera->WorldToScreenPoint(p);
    switch (way) {
      case Way::Finger:
        engine_->input().InjectTouch(1, at, true);
        Frame();
        engine_->input().InjectTouch(1, at, false);
        break;
      case Way::Mouse:
        engine_->input().InjectMouseMove(at);
        engine_->input().InjectMouseButton(engine::MouseButton::Left, true);
        Frame();
        engine_->input().InjectMouseButton(engine::MouseButton::Left, false);
        break;
      case Way::Keys:
        cursor->transform()->SetPosition(p);
        Frame(2);
        engine_->input().InjectAction("Confirm", true);
        Frame();
        engine_->input().InjectAction("Confirm", false);
        break;
    }
    Frame();
    EXPECT_TRUE(object->Found());
  }
  for (mt::ScrollObject* entry : scroll) EXPECT_TRUE(entry->Found());
  Frame();
  EXPECT_TRUE(manager->minigameEnded);
  EXPECT_FALSE(pause->activeSelf());
  Frame(240);  // flashed and faded away
  for (mt::TentObject* object : hidden) EXPECT_FALSE(object->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Tent, FindBy, ::testing::Values(Way::Finger, Way::Mouse, Way::Keys));

// A quick click in a real window comes and goes within one frame, before the pointer's contacts
// have caught up: it still finds what lies under it.
TEST_F(TentTest, AClickWithinOneFrameFinds) {
  Open(1);
  MakeCursor(false);
  Frame();
  engine_->input().InjectMouseMove(camera->WorldToScreenPoint(hidden[0]->transform()->position()));
  engine_->input().InjectMouseButton(engine::MouseButton::Left, true);
  engine_->input().InjectMouseButton(engine::MouseButton::Left, false);
  Frame();
  EXPECT_TRUE(hidden[0]->Found());
}

// A press on nothing finds nothing; a second press on a found object does nothing more.
TEST_F(TentTest, MissesAndSecondClicks) {
  Open(2);
  MakeCursor(false);
  Frame();
  const engine::Vec2 empty = camera->WorldToScreenPoint({0, -250, 0});
  engine_->input().InjectTouch(1, empty, true);
  Frame();
  engine_->input().InjectTouch(1, empty, false);
  Frame();
  EXPECT_FALSE(hidden[0]->Found());
  EXPECT_FALSE(hidden[1]->Found());
  hidden[0]->ClickObject();
  const int tweens = engine::Tweens::ActiveCount();
  hidden[0]->ClickObject();
  EXPECT_EQ(engine::Tweens::ActiveCount(), tweens);
  Frame();
  EXPECT_FALSE(manager->minigameEnded);
}

// A child of the scroll that is no entry is left out with a warning, and never holds up the
// end; an object without an entry is found all the same, with a warning.
TEST_F(TentTest, MissingEntriesAreHarmless) {
  Open(2, 1);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Ribbon is not an entry of the scroll"));
  EXPECT_EQ(manager->allObjects.size(), 2u);
  mt::TentObject* stray = Hidden({300, -100}, nullptr);
  stray->ClickObject();
  EXPECT_TRUE(stray->Found());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "has no entry on the scroll"));
  for (mt::TentObject* object : hidden) object->ClickObject();
  Frame();
  EXPECT_TRUE(manager->minigameEnded);
}

TEST_F(TentTest, AnEmptyScrollNeverEnds) {
  Open(0);
  Frame(3);
  EXPECT_FALSE(manager->minigameEnded);
  EXPECT_TRUE(pause->activeSelf());
}

struct PanCase {
  engine::Vec3 from;
  engine::Vec2 axes;
  engine::Vec3 to;
};

class Panning : public ::testing::TestWithParam<PanCase> {};

// Speed 100, one second, bounds x -200..200, y -100..100.
TEST_P(Panning, StaysInsideItsBounds) {
  const PanCase c = GetParam();
  const engine::Rect bounds{-200, -100, 400, 200};
  EXPECT_EQ(mt::MagicianTentMobileVersion::calculatePosition(c.from, c.axes, 100, 1, bounds), c.to);
}

INSTANTIATE_TEST_SUITE_P(Tent, Panning,
                         ::testing::Values(PanCase{{0, 0, 5}, {1, 0}, {100, 0, 0}},
                                           PanCase{{150, 0, 0}, {1, 0}, {200, 0, 0}},
                                           PanCase{{0, -50, 0}, {0, -1}, {0, -100, 0}},
                                           PanCase{{-190, 90, 0}, {-1, 1}, {-200, 100, 0}},
                                           PanCase{{500, 500, 0}, {0, 0}, {200, 100, 0}}));

}  // namespace
}  // namespace gametest
