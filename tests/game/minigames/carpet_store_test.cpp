// The carpet store: hit points and the pattern, the paths two carpets share, the sides they
// enter from, the hand's reload, what a throw hits and when the shop closes.

#include <gtest/gtest.h>

#include <set>

#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker_with_time.h"
#include "src/minigames/carpet_store/carpet_store_cursor_behaviour.h"
#include "src/minigames/carpet_store/carpet_store_hand.h"
#include "src/minigames/carpet_store/carpet_store_minigame_manager.h"
#include "src/minigames/carpet_store/minigame_carpet.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace gametest {
namespace {

namespace cs = fennow::Minigames::CarpetStore;

class CarpetStoreTest : public MinigameTest {
 protected:
  // The shop opens (the manager is switched on) with `paths` paths and `carpets` carpets.
  void Open(int paths, int carpets, int hp = 3, float crossing = 4) {
    auto* go = engine::GameObject::Create("Store");
    go->SetActive(false);
    manager = go->AddComponent<cs::CarpetStoreMinigameManager>();
    manager->flagName = "carpetGameComplete";
    manager->targetScene = "NoSuchWorldScene";
    manager->carpetsHp = hp;
    for (int i = 0; i < paths; ++i) {
      auto* path = engine::GameObject::Create("Path")->AddComponent<engine::BezierPath>();
      const float y = -200.0f + 100.0f * static_cast<float>(i);
      path->points = {{{-600, y}, {0, 0}, {100, 0}}, {{600, y}, {-100, 0}, {0, 0}}};
      manager->splines.emplace_back(path);
    }
    for (int i = 0; i < carpets; ++i) manager->carpets.emplace_back(Carpet(crossing, i));
    go->SetActive(true);
  }

  cs::MinigameCarpet* Carpet(float crossing, int order) {
    auto* carrier = engine::GameObject::Create("Carrier");
    auto* walker = carrier->AddComponent<engine::BezierWalkerWithTime>();
    walker->travelTime = crossing;
    auto* rug = engine::GameObject::Create("Carpet", carrier->transform());
    rug->AddComponent<engine::SpriteRenderer>()->sortingOrder = order;
    auto* box = rug->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {160, 80};
    rug->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    engine::GameObject::Create("Pattern", rug->transform())->AddComponent<engine::SpriteRenderer>();
    auto* carpet = carrier->AddComponent<cs::MinigameCarpet>();
    walker->onPathCompleted.AddListener([this, carpet] { manager->EnqueueCarpet(carpet); });
    return carpet;
  }

  std::vector<cs::MinigameCarpet*> Crossing() const {
    std::vector<cs::MinigameCarpet*> on;
    for (auto& c : manager->carpets)
      if (c->walkerWithTime->enabled() && c->SplineIndex() >= 0) on.push_back(c.Get());
    return on;
  }

  cs::CarpetStoreMinigameManager* manager = nullptr;
};

struct HitCase {
  int hp;
  std::vector<float> alphas;  // the pattern after each hit that leaves it on the carrier
};

class CarpetHits : public CarpetStoreTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CarpetHits, PatternShowsThenTheCarpetDrops) {
  const HitCase c = GetParam();
  Open(4, 1, c.hp);
  Frame();
  cs::MinigameCarpet* carpet = manager->carpets[0].Get();
  EXPECT_FLOAT_EQ(carpet->patternSprite->color.a, 0);
  for (float alpha : c.alphas) {
    carpet->ReduceHealth();
    EXPECT_FLOAT_EQ(carpet->patternSprite->color.a, alpha);
    EXPECT_NE(carpet->CarpetChild(), nullptr);
    EXPECT_FALSE(manager->minigameEnded);
  }
  carpet->ReduceHealth();
  EXPECT_EQ(carpet->CarpetChild(), nullptr);  // fallen off its carrier
  EXPECT_FALSE(carpet->HealthLeft());
  EXPECT_TRUE(manager->minigameEnded);
  carpet->ReduceHealth();  // a throw at a fallen carpet does nothing
  EXPECT_EQ(carpet->healthPoints, 0);
}

INSTANTIATE_TEST_SUITE_P(CarpetStore, CarpetHits,
                         ::testing::Values(HitCase{3, {0.5f, 1.0f}}, HitCase{2, {1.0f}}, HitCase{1, {}},
                                           HitCase{5, {0.25f, 0.5f, 0.75f, 1.0f}}));

// A carpet without hit points could never fall: the shop gives it one, says so, and still closes.
TEST_F(CarpetStoreTest, CarpetsWithoutHitPointsGetOne) {
  for (int hp : {0, -2}) {
    log_.Clear();
    Open(2, 2, hp);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "carpetsHp"));
    for (auto& c : manager->carpets) {
      EXPECT_TRUE(c->HealthLeft());
      c->ReduceHealth();
    }
    EXPECT_TRUE(manager->minigameEnded);
  }
}

struct PathCase {
  int paths;
  int carpets;
  int startedAtOnce;
};

class PathSharing : public CarpetStoreTest, public ::testing::WithParamInterface<PathCase> {};

// Two carpets never share a path; with fewer paths than carpets in play the next one waits for a
// free path (and says so) instead of taking a taken one.
TEST_P(PathSharing, NoTwoCarpetsOnOnePath) {
  const PathCase c = GetParam();
  Open(c.paths, c.carpets, 3, 0.5f);
  EXPECT_EQ(static_cast<int>(Crossing().size()), c.startedAtOnce);
  for (int frame = 0; frame < 300; ++frame) {
    Frame();
    std::set<int> used;
    for (cs::MinigameCarpet* carpet : Crossing()) EXPECT_TRUE(used.insert(carpet->SplineIndex()).second);
    EXPECT_LE(static_cast<int>(used.size()), std::min(2, c.paths));
  }
  EXPECT_EQ(log_.Contains(engine::LogLevel::Warning, "carpets wait for a free one"), c.paths < 2);
  // Every carpet has crossed at least once: the waiting one got its turn.
  EXPECT_FALSE(Crossing().empty());
}

INSTANTIATE_TEST_SUITE_P(CarpetStore, PathSharing,
                         ::testing::Values(PathCase{4, 4, 2}, PathCase{2, 4, 2}, PathCase{1, 4, 1}, PathCase{4, 1, 1}));

TEST_F(CarpetStoreTest, NoPathsAtAllLeavesEveryCarpetWaiting) {
  Open(0, 3);
  Frame(10);
  EXPECT_TRUE(Crossing().empty());
  EXPECT_EQ(manager->carpetQueue.size(), 3u);
}

// The first two enter from both sides at once; after that the sides alternate, beginning right.
TEST_F(CarpetStoreTest, SidesAlternateBeginningWithTheRight) {
  Open(4, 4, 3, 1000);
  Frame();
  std::vector<cs::MinigameCarpet*> first = Crossing();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_TRUE(first[0]->GoesRight() != first[1]->GoesRight());
  std::vector<bool> fromRight;
  for (int i = 0; i < 4; ++i) {
    std::vector<cs::MinigameCarpet*> before = Crossing();
    ASSERT_EQ(before.size(), 2u);
    const std::size_t queued = manager->carpetQueue.size();
    manager->EnqueueCarpet(before[0]);
    ASSERT_EQ(manager->carpetQueue.size(), queued);  // one back in, one out
    std::vector<cs::MinigameCarpet*> after = Crossing();
    ASSERT_EQ(after.size(), 2u);
    cs::MinigameCarpet* started = after[0] == before[1] ? after[1] : after[0];
    ASSERT_NE(started, before[0]);
    // Started from the right means heading left, walking the path from its end.
    fromRight.push_back(!started->GoesRight());
    EXPECT_FLOAT_EQ(started->walkerWithTime->progress, started->GoesRight() ? 0.0f : 1.0f);
  }
  EXPECT_EQ(fromRight, (std::vector<bool>{true, false, true, false}));
}

// The queue may empty long before the end: only the last fall closes the shop.
TEST_F(CarpetStoreTest, TheShopClosesOnTheLastFallOnly) {
  Open(4, 3, 1, 0.2f);
  Frame();
  std::vector<cs::MinigameCarpet*> first = Crossing();
  ASSERT_EQ(first.size(), 2u);
  for (cs::MinigameCarpet* c : first) c->ReduceHealth();
  Frame(60);  // the empty carriers finish; the third carpet crosses alone, again and again
  EXPECT_TRUE(manager->carpetQueue.empty());
  ASSERT_EQ(Crossing().size(), 1u);
  EXPECT_FALSE(manager->minigameEnded);
  Crossing()[0]->ReduceHealth();
  EXPECT_TRUE(manager->minigameEnded);
}

class CarpetThrows : public CarpetStoreTest {
 protected:
  void MakeCursor(bool steered) {
    auto* go = engine::GameObject::Create("Crosshair");
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {20, 20};
    go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::BodyType::Kinematic;
    engine::GameObject::Create("Sprite", go->transform())->AddComponent<engine::SpriteRenderer>();
    go->AddComponent<mg::CursorMovement>()->cursorMode =
        steered ? mg::CursorMovement::kSimulated : mg::CursorMovement::kReal;
    cursor = go->AddComponent<cs::CarpetStoreCursorBehaviour>();
    auto* handGo = engine::GameObject::Create("Hand");
    handGo->transform()->SetPosition({0, -300, 0});
    hand = handGo->AddComponent<cs::CarpetStoreHand>();
    cursor->playerHand = hand;
    cursor->Awake();
  }
  void Confirm() {
    engine_->input().InjectAction("Confirm", true);
    Frame();
    engine_->input().InjectAction("Confirm", false);
    Frame();
  }
  void Tap(engine::Vec2 world) {
    const engine::Vec2 at = camera->WorldToScreenPoint({world.x, world.y, 0});
    engine_->input().InjectTouch(1, at, true);
    Frame();
    engine_->input().InjectTouch(1, at, false);
    Frame();
  }
  cs::CarpetStoreCursorBehaviour* cursor = nullptr;
  cs::CarpetStoreHand* hand = nullptr;
};

// Throws are ignored while the hand reloads, whatever asks for them.
TEST_F(CarpetThrows, ThrowsWaitForTheReload) {
  Open(4, 1, 3, 1000);
  MakeCursor(true);
  Frame();
  cs::MinigameCarpet* carpet = manager->carpets[0].Get();
  cursor->transform()->SetPosition(carpet->CarpetChild()->transform()->position());
  Frame(2);
  ASSERT_EQ(cursor->CurrentCarpet(), carpet);
  Confirm();
  EXPECT_EQ(carpet->healthPoints, 2);
  EXPECT_FALSE(hand->Charged());
  EXPECT_FLOAT_EQ(hand->transform()->position().x, cursor->transform()->position().x);
  for (int i = 0; i < 5; ++i) Confirm();  // within the second
  EXPECT_EQ(carpet->healthPoints, 2);
  Frame(60);
  Confirm();
  EXPECT_EQ(carpet->healthPoints, 1);
}

// A finger hits the carpet under it even when the crosshair touches another one.
TEST_F(CarpetThrows, ATapHitsTheCarpetUnderTheFinger) {
  Open(4, 2, 3, 1000);
  MakeCursor(false);
  Frame();
  cs::MinigameCarpet* a = Crossing()[0];
  cs::MinigameCarpet* b = Crossing()[1];
  cursor->transform()->SetPosition(a->CarpetChild()->transform()->position());
  Frame(2);
  ASSERT_EQ(cursor->CurrentCarpet(), a);
  const engine::Vec3 under = b->CarpetChild()->transform()->position();
  Tap({under.x, under.y});
  EXPECT_EQ(b->healthPoints, 2);
  EXPECT_EQ(a->healthPoints, 3);
}

// Two carpets under the crosshair: the one drawn on top takes the powder, and a fallen one
// never blocks the one behind it.
TEST_F(CarpetThrows, TheTopCarpetTakesThePowder) {
  Open(4, 2, 1, 1000);
  MakeCursor(true);
  Frame();
  cs::MinigameCarpet* low = manager->carpets[0].Get();
  cs::MinigameCarpet* high = manager->carpets[1].Get();
  for (cs::MinigameCarpet* c : {low, high}) c->walkerWithTime->SetEnabled(false);
  low->transform()->SetPosition({0, 0, 0});
  high->transform()->SetPosition({10, 0, 0});
  cursor->transform()->SetPosition({5, 0, 0});
  Frame(2);
  ASSERT_EQ(cursor->selectedCarpets.size(), 2u);
  EXPECT_EQ(cursor->CurrentCarpet(), high);
  high->ReduceHealth();
  EXPECT_EQ(cursor->CurrentCarpet(), low);
}

}  // namespace
}  // namespace gametest
