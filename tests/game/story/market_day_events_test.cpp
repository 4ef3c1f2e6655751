// The market-day events (Kerim's coffee cart, the marketplace, the post office) and the
// background helpers of their scenes: first-frame state for each flag value, and changes while
// the scene is loaded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "src/presentation/background/field_balloon_cart.h"
#include "src/presentation/background/one_shot_props.h"
#include "src/presentation/background/parallax.h"
#include "src/story/events/coffee_cart.h"
#include "src/story/events/marketplace.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/level_transition.h"
#include "tests/game/story/event_probes.h"

namespace gametest {
namespace {

using namespace fennow::Events;

// Tries the events of the market day, mostly row by row: set the flags, build a character or prop,
// add its event, run a few frames, then compare. Make gives a character both a dialogue probe,
// which records every conversation started, and a cycler probe, which counts its moves, so the two
// outcomes can be told apart. Several rows go on to set a flag while the scene is loaded and check
// the result at once, since listeners run inside SetFlag. Every round destroys what it built, so
// that no old event hears the flags of the next.
class MarketDayEventsTest : public EventProbeTest {
 protected:
  // Hides the struct of the same name in EventProbeTest, so Make and the cases here use this one.
  struct Character {
    engine::GameObject* go;
    ProbeDialogue* dialogue;
    ProbeCycler* cycler;
  };
  // The world owns the object and both components. The pointers hold only until go is destroyed,
  // which the cases do at the end of each row.
  Character Make(const char* name, const char* id) {
    auto* go = engine::GameObject::Create(name);
    auto* dialogue = Add<ProbeDialogue>(go);
    dialogue->DialogueID = id;
    return {go, dialogue, Add<ProbeCycler>(go)};
  }
};

// The thanks need coffeeCartComplete at exactly 1 and postCoffeeCart at 0. Blend follows the first
// flag alone: it is 1 in both rows where that is 1, and 0 when it is 0 or 2.
TEST_F(MarketDayEventsTest, KerimAfterTheRush) {
  struct Row {
    int complete, post;
    bool starts, cycles;
    float blend;
  } rows[] = {{0, 0, false, false, 0}, {1, 0, true, false, 1}, {1, 1, false, true, 1}, {2, 0, false, false, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.complete << "," << r.post);
    save->SetFlag("coffeeCartComplete", r.complete);
    save->SetFlag("postCoffeeCart", r.post);
    Character kerim = Make("Kerim", "kerim_intro");
    auto* animator = kerim.go->AddComponent<engine::Animator>();
    // Declares Blend as a parameter, so that the event has a float to set and the check below one
    // to read.
    animator->SetController(engine::ParseAnimatorController(
        R"({"parameters": {"Blend": "float"}, "clips": {"idle": {"frames": ["ui/menu_row.svg"]}},
            "states": [{"name": "Idle", "clip": "idle"}], "default": "Idle"})",
        "kerim test", nullptr));
    auto* ev = kerim.go->AddComponent<CoffeeCart::CoffeeCartKerimEvent>();
    ev->minigameCompleteFlag = "coffeeCartComplete";
    ev->postMinigameDialogueFlag = "postCoffeeCart";
    ev->postMinigameDialogueId = "kerim_after_rush";
    Frame();
    EXPECT_TRUE(kerim.dialogue->started.empty());  // not before the settling delay
    Frame(2);
    // Compares the whole list, so a conversation started twice would fail as well as one that
    // never started.
    EXPECT_EQ(kerim.dialogue->started,
              r.starts ? std::vector<std::string>{"kerim_after_rush"} : std::vector<std::string>{});
    EXPECT_EQ(kerim.cycler->cycles == 1, r.cycles);
    EXPECT_EQ(animator->GetFloat("Blend"), r.blend);
    // Only this row has a conversation to finish. Its cycler stood at 0, so the flag must both
    // move it on once and enable it.
    if (r.starts) {
      save->SetFlag("postCoffeeCart", 1);  // the conversation's last flag
      EXPECT_EQ(kerim.cycler->cycles, 1);
      EXPECT_TRUE(kerim.cycler->Enabled);
    }
    engine::Destroy(kerim.go);
    Frame();
  }
}

TEST_F(MarketDayEventsTest, WrenAfterTheStall) {
  struct Row {
    int complete, post;
    bool starts, cycles;
  } rows[] = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.complete << "," << r.post);
    save->SetFlag("stallComplete", r.complete);
    save->SetFlag("postStall", r.post);
    Character wren = Make("Wren", "wren_intro");
    auto* ev = wren.go->AddComponent<Marketplace::MarketplaceWrenEvent>();
    ev->minigameCompleteFlag = "stallComplete";
    ev->postMinigameCompleteFlag = "postStall";
    ev->postMinigameId = "wren_after_stall";
    Frame(3);
    EXPECT_EQ(!wren.dialogue->started.empty(), r.starts);
    EXPECT_EQ(wren.cycler->cycles, r.cycles ? 1 : 0);
    // Written while the event is listening, so a handler that ignored the value would move the
    // cycler on here.
    save->SetFlag("postStall", 0);  // a 0 is not the end of her thanks
    EXPECT_EQ(wren.cycler->cycles, r.cycles ? 1 : 0);
    save->SetFlag("postStall", 1);
    // Row {1, 1} had one move at load and now gets its second. The other rows go from 0 to 1, even
    // {0, 0}, so this step does not ask whether the minigame is complete.
    EXPECT_EQ(wren.cycler->cycles, r.cycles ? 2 : 1);
    engine::Destroy(wren.go);
    Frame();
  }
}

// stampPuzzle outranks hasOrderList: at 2 the id is the finished one and the cycler is on, with or
// without the list. At 1 the thanks start but the id keeps to the list, and at 0 the list alone
// picks the id.
TEST_F(MarketDayEventsTest, ThePostmasterThroughTheStamps) {
  struct Row {
    int list, stamps;
    const char* id;
    bool starts, cyclerOn;
  } rows[] = {
      {0, 0, "postmaster_intro", false, false},   {1, 0, "postmaster_has_list", false, false},
      {1, 1, "postmaster_has_list", true, false},  // back from the stamps: his thanks start
      {1, 2, "postmaster_done", false, true},     {0, 2, "postmaster_done", false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.list << "," << r.stamps);
    save->SetFlag("hasOrderList", r.list);
    save->SetFlag("stampPuzzle", r.stamps);
    Character pm = Make("Postmaster", "postmaster_intro");
    auto* ev = pm.go->AddComponent<Marketplace::PostOfficeEvents>();
    ev->hasMangaListFlag = "hasOrderList";
    ev->hasMangaListID = "postmaster_has_list";
    ev->minigameCompleteFlag = "stampPuzzle";
    ev->postMinigameID = "postmaster_after_stamps";
    ev->finishedMinigameId = "postmaster_done";
    Frame(3);
    EXPECT_EQ(pm.dialogue->DialogueID, r.id);
    EXPECT_EQ(!pm.dialogue->started.empty(), r.starts);
    EXPECT_EQ(pm.cycler->Enabled, r.cyclerOn);
    // Holds for the finished rows too: loading with the puzzle at 2 enables the cycler but does
    // not move it on.
    EXPECT_EQ(pm.cycler->cycles, 0);
    if (r.starts) {
      // The same value that only enabled the cycler at load moves it on once when it arrives
      // during the scene.
      save->SetFlag("stampPuzzle", 2);  // the thanks are over
      EXPECT_EQ(pm.cycler->cycles, 1);
    }
    engine::Destroy(pm.go);
    Frame();
  }
}

// The event acts on plazaOpen only as it starts. Set in advance, the flag enables the exit and
// removes the closed description, while a change during the scene leaves the gate shut until the
// next load.
TEST_F(MarketDayEventsTest, ThePlazaGateOpensOnlyOnTheNextVisit) {
  for (int open : {0, 1}) {
    SCOPED_TRACE(open);
    save->SetFlag("plazaOpen", open);
    auto* gate = engine::GameObject::Create("PlazaGate");
    auto* exit = gate->AddComponent<fennow::Interaction::LevelTransition>();
    exit->SetEnabled(false);
    gate->AddComponent<fennow::Interaction::DescriptionObject>()->id = "plaza_gate_closed";
    auto* ev = gate->AddComponent<Marketplace::MarketplaceToPlazaEvent>();
    ev->flagName = "plazaOpen";
    Frame(2);
    EXPECT_EQ(exit->enabled(), open == 1);
    EXPECT_EQ(gate->GetComponent<fennow::Interaction::DescriptionObject>() != nullptr, open == 0);
    if (open == 0) {
      save->SetFlag("plazaOpen", 1);  // while the scene is loaded: only the base warning
      EXPECT_FALSE(exit->enabled());
      EXPECT_TRUE(log_.Contains("has not been overwritten"));
    }
    engine::Destroy(gate);
    Frame();
  }
}

TEST_F(MarketDayEventsTest, TheBalloonCartStaysByItsDraw) {
  struct Row {
    float draw, probability;
    bool stays;
  } rows[] = {{0, 0, true}, {0.01f, 0, false}, {1, 1, true}, {0.5f, 0.5f, true}, {0.51f, 0.5f, false}};
  // The cart stays when the draw is not above the probability. The edges count as staying, so 0
  // against 0 and 0.5 against 0.5 pass, while 0.51 against 0.5 does not.
  for (const Row& r : rows) EXPECT_EQ(fennow::Background::FieldBalloonCart::Stays(r.draw, r.probability), r.stays);

  auto* cart = engine::GameObject::Create("BalloonCart");
  auto* balloon = cart->AddComponent<fennow::Background::FieldBalloonCart>();
  // With a probability of 1 no draw can send the cart away, so the rest of the case does not hang
  // on chance.
  balloon->spawnProbability = 1;
  balloon->rightBound = 100;
  balloon->tweenHeight = 10;
  balloon->tweenDuration = 0.5f;
  engine::Ref<engine::GameObject> ref = cart;
  // 20 frames are a third of a second, still inside the 0.5 s tween, so the cart is on its way up
  // from 0.
  Frame(20);
  EXPECT_GT(cart->transform()->position().y, 0);  // bobbing
  // One unit past rightBound, where the cart has to destroy itself.
  cart->transform()->SetPosition({101, 0, 0});
  Frame(2);
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST_F(MarketDayEventsTest, OneAwningOfSeveral) {
  for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
    // A fixed seed makes each pick repeatable, and four of them try more than one run of the
    // choice.
    engine::Random::Seed(seed);
    auto* holder = engine::GameObject::Create("Awnings");
    // Held inactive until the list is full, because the choice is made when the object wakes and
    // would otherwise find nothing to choose from.
    holder->SetActive(false);
    auto* pick = holder->AddComponent<fennow::Background::ActivateRandomGameObject>();
    std::vector<engine::GameObject*> awnings;
    for (int i = 0; i < 3; ++i) {
      awnings.push_back(engine::GameObject::Create("Awning", holder->transform()));
      awnings.back()->SetActive(false);
      pick->gameObjects.emplace_back(awnings.back());
    }
    holder->SetActive(true);
    int shown = 0;
    // activeSelf is each awning's own switch, and adding the bools counts those turned on. No
    // Frame is needed, since the choice falls inside SetActive.
    for (auto* a : awnings) shown += a->activeSelf();
    EXPECT_EQ(shown, 1);
    engine::Destroy(holder);
  }
  auto* empty = engine::GameObject::Create("Nothing");
  // The object is active, so the component wakes as it is added, with its list still empty. It
  // must log this instead of picking.
  empty->AddComponent<fennow::Background::ActivateRandomGameObject>();
  EXPECT_TRUE(log_.Contains("has nothing to choose from"));
}

// Parallax writes the position itself on every step. If the mover changed only the transform, the
// next step would put the bird back at its old x of 0, so the layer has to learn of the new place.
TEST_F(MarketDayEventsTest, ARepositionedLayerKeepsItsNewPlace) {
  auto* prop = engine::GameObject::Create("Bird");
  prop->transform()->SetPosition({0, 50, 0});
  auto* parallax = prop->AddComponent<fennow::Background::Parallax>();
  parallax->parallax = 1;
  auto* mover = prop->AddComponent<fennow::Background::RandomlyRepositionObject>();
  mover->leftBound = 200;
  mover->rightBound = 300;
  Frame(2);
  mover->RepositionHorizontally();
  // The new x is drawn at random between the bounds, so it is read back and compared with itself
  // later.
  float x = prop->transform()->position().x;
  EXPECT_GE(x, 200);
  EXPECT_LE(x, 300);
  Frame(3);  // the parallax places it every step: still there
  EXPECT_FLOAT_EQ(prop->transform()->position().x, x);
  EXPECT_EQ(prop->transform()->position().y, 50);
}

// At 60 frames a second the checks fall at about 5.9 s, 6.5 s and 7.2 s: still opaque, partly
// faded, then destroyed. The fade therefore takes up the last second of the seven.
TEST_F(MarketDayEventsTest, AFadingSignGoesAfterSevenSeconds) {
  auto* sign = engine::GameObject::Create("Sign");
  auto* sprite = sign->AddComponent<engine::SpriteRenderer>();
  sign->AddComponent<FadeAfterSeconds>();
  engine::Ref<engine::GameObject> ref = sign;
  Frame(6 * 60 - 5);
  EXPECT_EQ(sprite->color.a, 1);
  Frame(35);
  // Stops the case here if the sign went too early, since reading the sprite after that would use
  // a dead component.
  ASSERT_NE(ref.Get(), nullptr);
  EXPECT_LT(sprite->color.a, 1);
  Frame(40);
  EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
}  // namespace gametest
