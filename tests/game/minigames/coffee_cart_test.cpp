// The coffee cart: when customers arrive, which path they take, what Confirm does where, when
// the day ends, and the on-screen controls given back however the minigame is left.

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/animator.h"
#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/mobile_button.h"
#include "src/core/mobile_input_helper.h"
#include "src/minigames/coffee_cart/coffee_cart.h"
#include "src/minigames/coffee_cart/coffee_cart_minigame_manager.h"
#include "src/minigames/coffee_cart/coffee_customer.h"
#include "src/minigames/coffee_cart/coffee_minigame_player_controller.h"
#include "tests/game/minigames/minigame_fixture.h"

namespace gametest {
namespace {

namespace cc = fennow::Minigames::CoffeeCart;

class CoffeeCartTest : public MinigameTest {
 protected:
  // A path from the right edge to a seat; customers walk it at `speed` units a second.
  engine::BezierPath* Path(float seatY) {
    auto* go = engine::GameObject::Create("Path");
    auto* p = go->AddComponent<engine::BezierPath>();
    p->points = {{{640, seatY}, {}, {}}, {{200, seatY}, {}, {}}};
    return p;
  }

  // An inactive customer look: body and cup renderers (or only a body), a box, a path walker.
  engine::GameObject* Template(int renderers = 2) {
    auto* go = engine::GameObject::Create("Customer");
    if (renderers > 0) go->AddComponent<engine::SpriteRenderer>();
    if (renderers > 1) engine::GameObject::Create("Cup", go->transform())->AddComponent<engine::SpriteRenderer>();
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {60, 100};
    go->AddComponent<engine::BezierWalker>()->speed = 4000;
    go->AddComponent<cc::CoffeeCustomer>();
    go->SetActive(false);
    return go;
  }

  cc::CoffeeCartMinigameManager* Manager(int paths, int templates = 1) {
    auto* go = engine::GameObject::Create("Manager");
    go->SetActive(false);
    auto* m = go->AddComponent<cc::CoffeeCartMinigameManager>();
    for (int i = 0; i < paths; ++i) m->splines.emplace_back(Path(-300 + 60.0f * static_cast<float>(i)));
    for (int i = 0; i < templates; ++i) {
      engine::ObjectTemplate t;
      t.object = Template();
      m->spawnableCustomers.push_back(t);
    }
    m->flagName = "coffeeCartComplete";
    m->flagValue = 1;
    m->targetScene = "NoSuchWorldScene";
    go->SetActive(true);
    return m;
  }

  static std::vector<cc::CoffeeCustomer*> Customers() {
    std::vector<cc::CoffeeCustomer*> out;
    for (cc::CoffeeCustomer* c : engine::World::Get().FindObjectsOfType<cc::CoffeeCustomer>())
      if (c->gameObject()->activeInHierarchy()) out.push_back(c);
    return out;
  }
};

TEST(CoffeeCartRules, SpawnPausesShortenByThirds) {
  struct Row {
    int spawned, total, cooldown, pause;
  } rows[] = {
      {1, 10, 8, 8},
      {2, 10, 8, 8},
      {3, 10, 8, 5},
      {5, 10, 8, 5},
      {6, 10, 8, 2},
      {9, 10, 8, 2},
      {0, 1, 8, 2},  // a single customer: both first thirds are empty, the short pause at
                     // once
      {1, 1, 8, 2},
      {0, 3, 9, 9},
      {1, 3, 9, 6},
      {2, 3, 9, 3},
  };
  for (const Row& r : rows)
    EXPECT_EQ(cc::CoffeeCartMinigameManager::SpawnPause(r.spawned, r.total, r.cooldown), r.pause)
        << r.spawned << " of " << r.total;
}

// With a path for everyone, customers arrive 2 s in, then after 8, 8, 5, 5, 5, 2, 2, 2, 2 s.
TEST_F(CoffeeCartTest, ArrivalTimesWithTheDefaults) {
  cc::CoffeeCartMinigameManager* m = Manager(10);
  std::vector<int> arrivals;
  int seen = 0;
  for (int frame = 1; frame <= 60 * 45; ++frame) {
    Frame();
    if (m->spawnedCustomers != seen) {
      seen = m->spawnedCustomers;
      arrivals.push_back((frame + 30) / 60);  // to the nearest second
    }
  }
  EXPECT_EQ(arrivals, (std::vector<int>{2, 10, 18, 23, 28, 33, 35, 37, 39, 41}));
  EXPECT_EQ(Customers().size(), 10u);
}

TEST_F(CoffeeCartTest, PathChoice) {
  cc::CoffeeCartMinigameManager* m = Manager(3);
  Frame();
  m->splinesAvailability = {false, true, false};
  EXPECT_EQ(m->randomSpline(), 1);
  EXPECT_EQ(m->splinesAvailability, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(m->randomSpline(), -1);
  m->spawnCustomer();  // every path taken: nobody comes, the spawner tries again later
  EXPECT_EQ(m->spawnedCustomers, 0);
  m->IncreaseCount(2);
  EXPECT_TRUE(m->splinesAvailability[2]);
}

TEST_F(CoffeeCartTest, TemplatesThatCannotServeAreLoggedNotFollowed) {
  cc::CoffeeCartMinigameManager* empty = Manager(2, 0);
  Frame(3 * 60);
  EXPECT_EQ(empty->spawnedCustomers, 0);
  EXPECT_TRUE(log_.Contains("No customer templates"));

  // A look with only a body: it still comes, sits and is served, just without a cup.
  engine::GameObject* lone = Template(1);
  lone->SetActive(true);
  auto* c = lone->GetComponent<cc::CoffeeCustomer>();
  EXPECT_TRUE(log_.Contains("has no cup sprite"));
  EXPECT_EQ(c->coffeeSpriteRenderer, nullptr);
  c->HandleSplineCompletion();
  c->WalkOutSequence();
  c->SetSortingOrder(4);
  Frame(4 * 60);
  EXPECT_TRUE(c->Served());
}

TEST_F(CoffeeCartTest, WhatConfirmDoesWhere) {
  using Action = cc::CoffeeMinigamePlayerController::ConfirmAction;
  struct Row {
    bool onStand, cartIdle, hasCoffee, customerSeated, customerServed;
    Action action;
  } rows[] = {
      {true, true, false, true, false, Action::Brew},   // both in reach: brewing comes first
      {true, true, true, true, false, Action::Serve},   // a cup in hand: serve
      {true, false, false, true, false, Action::None},  // the cart is busy
      {true, true, true, false, false, Action::None},   // still walking in: not reachable
      {false, true, true, true, true, Action::None},    // already served, holding the cup
      {false, true, false, true, false, Action::None},  // empty-handed at a customer
      {true, true, true, false, false, Action::None},   // one cup only
  };
  auto* cartGo = engine::GameObject::Create("Cart");
  auto* cart = cartGo->AddComponent<cc::CoffeeCart>();
  auto* heroGo = engine::GameObject::Create("Hero");
  auto* hero = heroGo->AddComponent<cc::CoffeeMinigamePlayerController>();
  hero->CoffeeStand = cart;
  engine::GameObject* look = Template();
  look->SetActive(true);
  auto* customer = look->GetComponent<cc::CoffeeCustomer>();
  for (const Row& r : rows) {
    hero->isOnStand = r.onStand;
    cart->isWaiting = r.cartIdle;
    hero->hasCoffee = r.hasCoffee;
    customer->isSitting = r.customerSeated;
    customer->awaitingItem = !r.customerServed;
    hero->currentCustomer = customer;
    EXPECT_EQ(hero->PossibleAction(), r.action) << r.onStand << r.cartIdle << r.hasCoffee << r.customerSeated;
  }
}

TEST_F(CoffeeCartTest, ACustomerWalkingInIsNotReachable) {
  engine::GameObject* look = Template();
  look->SetActive(true);
  auto* box = look->GetComponent<engine::BoxCollider2D>();
  auto* c = look->GetComponent<cc::CoffeeCustomer>();
  EXPECT_FALSE(box->enabled());
  EXPECT_FALSE(c->AwaitingItem());
  c->HandleSplineCompletion();  // the seat
  EXPECT_TRUE(box->enabled());
  EXPECT_TRUE(c->AwaitingItem());
  c->WalkOutSequence();
  EXPECT_FALSE(c->AwaitingItem());
  EXPECT_TRUE(box->enabled());  // seated with the cup for 3 s
  Frame(3 * 60 + 5);
  EXPECT_FALSE(box->enabled());
  EXPECT_LT(look->GetComponent<engine::BezierWalker>()->speed, 0);
}

TEST_F(CoffeeCartTest, FacingFollowsTheMove) {
  using D = cc::CoffeeCustomer::AnimationDirections;
  struct Row {
    float dx, dy;
    bool sitting;
    D facing;
  } rows[] = {{0, 3, false, D::Up},    {1, -3, false, D::Down}, {-3, 3, false, D::Left},  // a tie is horizontal
              {3, 1, false, D::Right}, {0, 0, false, D::Left},  {5, 0, true, D::Sitting}};
  for (const Row& r : rows)
    EXPECT_EQ(cc::CoffeeCustomer::FacingFor(r.dx, r.dy, r.sitting), r.facing) << r.dx << "," << r.dy;
}

TEST_F(CoffeeCartTest, TheDayEndsWhenTheLastServedCustomerHasLeft) {
  cc::CoffeeCartMinigameManager* m = Manager(4);
  m->totalCustomers = 3;
  Frame();
  m->IncreaseCount(0);
  m->IncreaseCount(1);
  EXPECT_FALSE(m->minigameCompleted);
  m->IncreaseCount(2);
  EXPECT_TRUE(m->minigameCompleted);
  EXPECT_EQ(save->GetFlag("coffeeCartComplete"), 0);
  Frame(5 * 60);
  EXPECT_EQ(save->GetFlag("coffeeCartComplete"), 1);
}

TEST_F(CoffeeCartTest, DrawOrderByHeight) {
  auto* heroGo = engine::GameObject::Create("Hero");
  heroGo->transform()->SetPosition({0, 0, 0});
  auto* heroSprite = heroGo->AddComponent<engine::SpriteRenderer>();
  auto* hero = heroGo->AddComponent<cc::CoffeeMinigamePlayerController>();
  cc::CoffeeCartMinigameManager* m = Manager(1, 0);
  m->player = hero;
  heroSprite->sortingOrder = 5;
  struct Row {
    float y;
    int body;
  } rows[] = {{-26, 6}, {-25, 3}, {40, 3}};
  for (const Row& r : rows) {
    engine::GameObject* look = Template();
    look->SetActive(true);
    look->transform()->SetPosition({100, r.y, 0});
    Frame();
    auto* c = look->GetComponent<cc::CoffeeCustomer>();
    EXPECT_EQ(c->bodySpriteRenderer->sortingOrder, r.body) << r.y;
    EXPECT_EQ(c->coffeeSpriteRenderer->sortingOrder, r.body + 1) << r.y;
    engine::Destroy(look);
  }
}

// The joystick-only override of the on-screen controls ends with the minigame, won or not.
TEST_F(CoffeeCartTest, OnScreenControlsComeBackHoweverTheMinigameEnds) {
  namespace im = fennow::GameManagement::InputManagement;
  auto* helper = gm->gameObject()->AddComponent<im::MobileInputHelper>();
  auto* book = engine::GameObject::Create("BookButton");
  auto* pause = engine::GameObject::Create("PauseButton");
  helper->teaBookButton = book->AddComponent<im::MobileButton>();
  helper->pauseButton = pause->AddComponent<im::MobileButton>();
  input->mobileInputHelper = helper;
  save->SetFlag("hasBook", 1);  // the tea-book button is there at all
  for (bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "left early");
    cc::CoffeeCartMinigameManager* m = Manager(2, 1);
    m->totalCustomers = 1;
    Frame();
    EXPECT_TRUE(helper->hiddenCanvasStateOverride);
    EXPECT_FALSE(book->activeSelf());
    EXPECT_FALSE(pause->activeSelf());
    if (won) {
      m->IncreaseCount(0);
      Frame(5 * 60);
    } else {
      engine::Destroy(m->gameObject());
      Frame();
    }
    EXPECT_FALSE(helper->hiddenCanvasStateOverride);
    EXPECT_TRUE(book->activeSelf());
    EXPECT_TRUE(pause->activeSelf());
    if (won) engine::Destroy(m->gameObject());
    Frame();
  }
}

}  // namespace
}  // namespace gametest
