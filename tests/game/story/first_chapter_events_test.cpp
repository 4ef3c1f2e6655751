// The story events of Fennow's house and the West Forest, and the background animators their
// scenes use: first-frame state for each flag value, and the change while the scene is loaded.

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/animator.h"
#include "engine/input/input_system.h"
#include "engine/text/text_label.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/object/world.h"
#include "src/presentation/background/parallax.h"
#include "src/presentation/background/simple_bg_object_animator.h"
#include "src/story/events/fennow_house.h"
#include "src/story/events/west_forest.h"
#include "src/ui/localizable_text.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "src/world/interaction/level_transition.h"
#include "src/world/interaction/map_spot.h"
#include "tests/game/world/hero_fixture.h"

namespace gametest {
namespace {

using namespace fennow;
using namespace fennow::Events;

// Each case builds a small scene from bare game objects, attaches the component under test, fills
// its public fields by hand, then runs frames and checks what became of the objects. The fields
// are filled before the first Frame, because the starting state is worked out from them and from
// the flags in save. Where a case expects an object or component to be removed, it watches it
// through an engine Ref, which turns null. Cases that loop share one world and one flag store, so
// each round rewrites its flags and destroys its objects.
class FirstChapterEventsTest : public HeroTest {};

// The value 2 in ottoGoHome decides alone: Otto is hidden, the entrance is shown and the ladder's
// object is destroyed, whatever ottoAskedHelp says. Below 2 he stays, and ottoAskedHelp picks his
// line. Row {1, 1} therefore ends exactly like {1, 0}, and {0, 2} like {1, 2}.
TEST_F(FirstChapterEventsTest, OttoInTheForestFollowsHisTwoFlags) {
  struct Row {
    int askedHelp, goHome;
    bool ottoShown, entranceShown, ladderKept;
    const char* id;
  } rows[] = {
      {0, 0, true, false, true, "otto_intro"},        {1, 0, true, false, true, "otto_lift_waiting"},
      {1, 1, true, false, true, "otto_lift_waiting"},  // gave up the gears: still waiting
      {1, 2, false, true, false, "otto_intro"},        // fixed: gone home
      {0, 2, false, true, false, "otto_intro"},        // whatever his own flag says
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.askedHelp) + "/" + std::to_string(r.goHome));
    // Both flags are written on every row, since the store still holds the values of the row
    // before.
    save->SetFlag("ottoAskedHelp", r.askedHelp);
    save->SetFlag("ottoGoHome", r.goHome);
    auto* entrance = engine::GameObject::Create("OttoHouseEntrance");
    // The entrance starts hidden, so finding it active later can only mean that the event turned
    // it on.
    entrance->SetActive(false);
    auto* ladder = engine::GameObject::Create("Lift");
    ladder->AddComponent<Interaction::DescriptionObject>()->id = "lift_broken";
    auto* otto = engine::GameObject::Create("Otto");
    // This is also the id expected in the rows where he has gone home, which shows that the event
    // leaves it alone there.
    otto->AddComponent<Interaction::DialogueObject>()->DialogueID = "otto_intro";
    auto* ev = otto->AddComponent<WestForest::OttoWestForestEvent>();
    ev->flagName = "ottoAskedHelp";
    ev->goToHouseFlag = "ottoGoHome";
    ev->targetId = "otto_lift_waiting";
    ev->entranceToHouse = entrance;
    ev->ladderDescription = ladder;
    // Taken while the ladder still exists. The raw pointer would dangle once the event destroys
    // the object, while the Ref can still be asked.
    engine::Ref<engine::GameObject> ladderRef = ladder;
    Frame(2);
    EXPECT_EQ(otto->activeSelf(), r.ottoShown);
    EXPECT_EQ(entrance->activeSelf(), r.entranceShown);
    EXPECT_EQ(ladderRef.Get() != nullptr, r.ladderKept);
    // This works in the hidden rows too: Otto is only deactivated, not destroyed, so his
    // components can still be read.
    EXPECT_EQ(otto->GetComponent<Interaction::DialogueObject>()->DialogueID, r.id);
    engine::Destroy(otto);
    engine::Destroy(entrance);
    // In the rows with ottoGoHome at 2 the event has already destroyed the ladder, so it must not
    // be destroyed again here.
    if (ladderRef.Get()) engine::Destroy(ladder);
    Frame();
  }
}

// The entrance and the ladder are left unset, so this also shows that the change of id does not
// depend on them.
TEST_F(FirstChapterEventsTest, OttoAsksForHelpWhileTheForestIsLoaded) {
  auto* otto = engine::GameObject::Create("Otto");
  auto* dialogue = otto->AddComponent<Interaction::DialogueObject>();
  dialogue->DialogueID = "otto_intro";
  auto* ev = otto->AddComponent<WestForest::OttoWestForestEvent>();
  ev->flagName = "ottoAskedHelp";
  ev->goToHouseFlag = "ottoGoHome";
  ev->targetId = "otto_lift_waiting";
  Frame(2);
  EXPECT_EQ(dialogue->DialogueID, "otto_intro");
  save->SetFlag("ottoAskedHelp", 1);
  // No Frame runs after SetFlag, so the new id has to be in place by the time that call returns.
  EXPECT_EQ(dialogue->DialogueID, "otto_lift_waiting");
}

// Both ways to the same end state are tried: the flag set while the scene is loaded, and the flag
// already set when it starts. Two separate events, one on the table and one on the door, listen to
// the same flag.
TEST_F(FirstChapterEventsTest, TheBookLeavesTheTableAndTheDoorOpens) {
  for (bool atStart : {false, true}) {
    SCOPED_TRACE(atStart ? "flag already set" : "flag set in the scene");
    save->SetFlag("hasBook", atStart ? 1 : 0);
    auto* table = engine::GameObject::Create("Table");
    auto* tableSprite = table->AddComponent<engine::SpriteRenderer>();
    tableSprite->SetSpritePath("sprites/scenes/fennow_house/table_book.svg");
    engine::Ref<Interaction::DescriptionObject> book = table->AddComponent<Interaction::DescriptionObject>();
    auto* bookEvent = table->AddComponent<FennowHouse::FennowHouseBookEvent>();
    bookEvent->flagName = "hasBook";
    bookEvent->noBookTable.path = "sprites/scenes/fennow_house/table_no_book.svg";
    auto* door = engine::GameObject::Create("Door");
    engine::Ref<Interaction::DescriptionObject> locked = door->AddComponent<Interaction::DescriptionObject>();
    auto* exit = door->AddComponent<Interaction::LevelTransition>();
    // The exit is off and the locked description is on at first. The door event has to swap the
    // two: enable the transition and remove the description.
    exit->SetEnabled(false);
    door->AddComponent<FennowHouse::FennowHouseDoorEvent>()->flagName = "hasBook";
    Frame(2);
    // After the start the descriptions are gone exactly when the flag was already set, so one
    // comparison serves both rounds.
    EXPECT_EQ(book.Get() == nullptr, atStart);
    EXPECT_EQ(locked.Get() == nullptr, atStart);
    EXPECT_EQ(exit->enabled(), atStart);
    // Only the first round needs the change. The second must pass the same checks below without
    // any further SetFlag.
    if (!atStart) save->SetFlag("hasBook", 1);
    // The frame lets the removed components go before the Refs are read.
    Frame();
    EXPECT_EQ(book.Get(), nullptr);
    EXPECT_EQ(locked.Get(), nullptr);
    EXPECT_TRUE(exit->enabled());
    EXPECT_EQ(tableSprite->spritePath(), "sprites/scenes/fennow_house/table_no_book.svg");
    engine::Destroy(table);
    engine::Destroy(door);
    Frame();
  }
}

// The same swap as at the door of the house, here for the map: the description goes and the map
// spot is enabled, but only once the flag is set.
TEST_F(FirstChapterEventsTest, TheMapPostOpensWithTheTownMap) {
  auto* post = engine::GameObject::Create("MapPost");
  engine::Ref<Interaction::DescriptionObject> overgrown = post->AddComponent<Interaction::DescriptionObject>();
  auto* spot = post->AddComponent<Interaction::MapSpot>();
  spot->SetEnabled(false);
  post->AddComponent<WestForest::WestForestMapEvent>()->flagName = "hasTownMap";
  Frame(2);
  EXPECT_FALSE(spot->enabled());
  EXPECT_NE(overgrown.Get(), nullptr);
  save->SetFlag("hasTownMap", 1);
  Frame();
  EXPECT_TRUE(spot->enabled());
  EXPECT_EQ(overgrown.Get(), nullptr);
}

TEST_F(FirstChapterEventsTest, TheTutorialShowsOnceAndFadesOnlyAfterTheHeroMoves) {
  // Set before the card exists, because the event picks its layout from this when it starts.
  engine::InputSystem::Get().SetTouchScreenPresent(true);  // a phone: the touch layout
  MakeHero({100, 0, 0});
  auto* card = engine::GameObject::Create("Tutorial");
  auto* key = engine::GameObject::Create("ArrowKeys");
  key->transform()->SetParent(card->transform());
  // The touch layout destroys the keys instead of hiding them, so the raw pointer cannot be used
  // afterwards.
  engine::Ref<engine::GameObject> keyRef = key;
  auto* stick = engine::GameObject::Create("MobileStick");
  stick->transform()->SetParent(card->transform());
  stick->SetActive(false);
  auto* stickSprite = stick->AddComponent<engine::SpriteRenderer>();
  auto* background = engine::GameObject::Create("Background")->AddComponent<engine::SpriteRenderer>();
  background->transform()->SetParent(card->transform());
  auto* ev = card->AddComponent<FennowHouse::InitialTutorialEvent>();
  ev->flagName = "tutorialSeen";
  ev->tutorialDuration = 0.5f;
  ev->arrowKeys = {key};
  ev->mobileStick = stick;
  ev->promptBackground = background;
  Frame(2);
  EXPECT_EQ(save->GetFlag("tutorialSeen"), 1);  // at once, before any fade
  EXPECT_EQ(keyRef.Get(), nullptr);             // touch layout: no keys
  EXPECT_TRUE(stick->activeSelf());
  // 120 frames are 2 s at 60 frames a second, four times the tutorialDuration of 0.5 s. A card
  // that went by time alone would have begun to fade by now.
  Frame(120);  // standing still: the card stays
  EXPECT_FALSE(ev->FadeHasBegun());
  EXPECT_FLOAT_EQ(background->color.a, 1);
  // A step of 0.01 is enough to count as moving. The 150 frames after it, 2.5 s, leave room for
  // both the duration and the fade.
  hero->transform()->SetPosition({100.01f, 0, 0});
  Frame(150);
  EXPECT_TRUE(ev->FadeHasBegun());
  EXPECT_NEAR(background->color.a, 0, 1e-3);
  EXPECT_NEAR(stickSprite->color.a, 0, 1e-3);

  // The next load of the house: the card is hidden straight away.
  auto* again = engine::GameObject::Create("Tutorial2");
  // The first card left the flag at 1. This one gets nothing but the flag name, so it must hide
  // itself without needing any of the other fields.
  again->AddComponent<FennowHouse::InitialTutorialEvent>()->flagName = "tutorialSeen";
  Frame();
  EXPECT_FALSE(again->activeSelf());
}

// A desktop without a touch screen: the card keeps the keys and sprinting, shows the arrow keys
// and the lines written for the keys, and leaves the on-screen stick out.
TEST_F(FirstChapterEventsTest, WithoutATouchScreenTheTutorialNamesTheKeys) {
  MakeHero({100, 0, 0});
  auto* card = engine::GameObject::Create("Tutorial");
  auto child = [&](const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(card->transform());
    return go;
  };
  auto* key = child("ArrowKeys");
  auto* keySprite = key->AddComponent<engine::SpriteRenderer>();
  auto* stick = child("MobileStick");
  stick->SetActive(false);
  auto* sprint = child("Sprint");
  auto* sprintLabel = child("SprintText")->AddComponent<engine::TextLabel>();
  auto* moveText = child("MoveText");
  // The label and the LocalizableText sit on the same object. The event is handed only the label
  // in promptTexts, yet the id beside it has to change as well.
  auto* label = moveText->AddComponent<engine::TextLabel>();
  auto* localized = moveText->AddComponent<fennow::UI::LocalizableText>();
  localized->file = "Tutorial";
  localized->id = "tutorial_move";
  auto* ev = card->AddComponent<FennowHouse::InitialTutorialEvent>();
  ev->flagName = "tutorialSeen";
  ev->arrowKeys = {key};
  ev->mobileStick = stick;
  ev->sprint = sprint;
  ev->promptTexts = {label};
  ev->sprintText = sprintLabel->gameObject();
  Frame(2);
  EXPECT_TRUE(key->activeSelf());
  EXPECT_NE(keySprite->spritePath().find("arrow_keys"), std::string::npos) << keySprite->spritePath();
  EXPECT_FALSE(stick->activeSelf());
  EXPECT_TRUE(sprint->activeSelf());
  EXPECT_EQ(localized->id, "tutorial_move_keys");
  // Checks the text on show as well as the id: changing the id alone would leave the old line on
  // the label.
  EXPECT_EQ(label->text, "方向键走一走");

  // Once he walks, every line of the card fades, the sprint line too.
  hero->transform()->SetPosition({100.01f, 0, 0});
  // tutorialDuration keeps its default here, so the wait is longer than in the touch case: 400
  // frames, about 6.7 s.
  Frame(400);
  EXPECT_NEAR(label->color.a, 0, 1e-3);
  // The sprint label is not in promptTexts. It is reached through sprintText, which names its
  // object.
  EXPECT_NEAR(sprintLabel->color.a, 0, 1e-3);
}

// A layer ends at its start plus the camera's move times (1 - factor). With a start of 40 and a
// move of 10, factor 0.5 gives 40 + 5 = 45, factor 1 stays at 40, factor 0 travels with the camera
// to 50, and factor 2 goes the other way to 30.
TEST_F(FirstChapterEventsTest, ParallaxLayersAgainstTheCamera) {
  auto* camObject = engine::GameObject::Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->AddComponent<engine::Camera>();
  struct Row {
    float factor, expectedX;
  } rows[] = {{1, 40}, {0.5f, 45}, {0, 50}, {2, 30}};
  std::vector<Background::Parallax*> layers;
  for (const Row& r : rows) {
    auto* layer = engine::GameObject::Create("Layer");
    layer->transform()->SetPosition({40, 7, 3});
    layers.push_back(layer->AddComponent<Background::Parallax>());
    layers.back()->parallax = r.factor;
  }
  // This frame lets the layers take their starting places while the camera is still at 0. The move
  // after it is then measured from there.
  Frame();
  camObject->transform()->SetPosition({10, 0, 0});
  Frame(3);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    SCOPED_TRACE(rows[i].factor);
    EXPECT_NEAR(layers[i]->transform()->position().x, rows[i].expectedX, 1e-4);
    EXPECT_FLOAT_EQ(layers[i]->transform()->position().y, 7);
  }
}

// A transition puts the camera on the hero as the scene wakes, before any Start: the layers still
// keep the places the scene file laid out for its camera.
TEST_F(FirstChapterEventsTest, ParallaxKeepsTheLayoutWhenTheCameraMovesBeforeStart) {
  world().BeginBatch();
  auto* camObject = engine::GameObject::Create("Main Camera");
  camObject->tag = "MainCamera";
  camObject->AddComponent<engine::Camera>();
  auto* layer = engine::GameObject::Create("Sky");
  layer->transform()->SetPosition({40, 0, 0});
  layer->AddComponent<Background::Parallax>()->parallax = 0.5f;
  world().EndBatch();
  // Falls between waking and the first Start. A layer that first noted the camera in Start would
  // see no move and stay at 40, while one that noted it on waking ends at 40 + 100 * 0.5 = 90.
  camObject->transform()->SetPosition({100, 0, 0});
  Frame(3);
  EXPECT_NEAR(layer->transform()->position().x, 90, 1e-4);
}

TEST_F(FirstChapterEventsTest, IdlePropFiresAtAFixedPeriodWithEqualWaits) {
  auto* prop = engine::GameObject::Create("Kettle");
  auto* anim = prop->AddComponent<engine::Animator>();
  anim->controller = "anim/fennow.json";
  // Called by hand because the controller path was set only after the component had been added.
  anim->Awake();
  auto* idle = prop->AddComponent<Background::SimpleBGObjectAnimator>();
  idle->triggerName = "vapour";
  // Equal bounds take the chance out of the wait, so the number of firings can be foretold.
  idle->minimumWaitTime = idle->maximumWaitTime = 0.5f;
  Frame(60 * 2 + 6);  // a little over two seconds at 60 frames a second
  // 126 frames are 2.1 s, so it fires at about 0.5, 1, 1.5 and 2 s. The next would come at 2.5 s,
  // which leaves slack on both sides.
  EXPECT_EQ(idle->TimesFired(), 4);
}

}  // namespace
}  // namespace gametest
