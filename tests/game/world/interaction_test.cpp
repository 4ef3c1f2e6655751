// Interactions: focus by distance and registration order, the icon states, Confirm, and the
// multi-character hand-over.

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "src/world/interaction/interaction_icon.h"
#include "src/world/interaction/level_transition.h"
#include "src/world/interaction/multi_target_dialogue.h"
#include "src/world/player/player_walk_to.h"
#include "tests/game/dialogue/conversation_fixture.h"

namespace gametest {
namespace {

using fennow::Interaction::DescriptionObject;
using fennow::Interaction::DialogueObject;
using fennow::Interaction::IconState;
using fennow::Interaction::Interactable;
using fennow::Interaction::InteractionIcon;
using fennow::Interaction::MultiTargetDialogue;

class InteractionTest : public ConversationTest {
 protected:
  // The trigger callbacks take the collider that touched them, so the hero needs one to hand over.
  InteractionTest() { heroCollider_ = hero_->AddComponent<engine::BoxCollider2D>(); }

  struct Icon {
    InteractionIcon* icon;
    RiseAndFade* focus;
    RiseAndFade* available;
  };

  // An object of kind T at x with an icon child (its two tweens on grandchildren).
  template <typename T>
  T* Make(const std::string& name, float x, Icon* icon = nullptr) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({x, 0, 0});
    go->SetActive(false);
    auto* iconGo = engine::GameObject::Create("Icon", go->transform());
    auto* focusGo = engine::GameObject::Create("Focused", iconGo->transform());
    auto* availGo = engine::GameObject::Create("Available", iconGo->transform());
    auto* focus = focusGo->AddComponent<RiseAndFade>();
    auto* avail = availGo->AddComponent<RiseAndFade>();
    auto* ic = iconGo->AddComponent<InteractionIcon>();
    ic->focusTweenMono = focus;
    ic->availableTweenMono = avail;
    T* t = go->AddComponent<T>();
    go->SetActive(true);
    if (icon) *icon = {ic, focus, avail};
    return t;
  }
  // Calls the trigger callback directly with no physics step, so an object counts as entered
  // wherever it stands; its x matters only for the distance to the hero.
  void Enter(Interactable* i) { i->OnTriggerEnter2D(*heroCollider_); }
  void Leave(Interactable* i) { i->OnTriggerExit2D(*heroCollider_); }

  engine::BoxCollider2D* heroCollider_ = nullptr;
};

TEST_F(InteractionTest, TiesGoToTheFirstRegisteredAndLeavingMovesTheFocus) {
  Icon ia, ib, ic;
  auto* a = Make<DescriptionObject>("A", 100, &ia);
  auto* b = Make<DescriptionObject>("B", -100, &ib);
  auto* c = Make<DescriptionObject>("C", 150, &ic);
  // A and B are both 100 away on opposite sides, and B wins because it was entered first, not
  // because it was created first. Once B leaves, A at 100 beats C at 150.
  Enter(b);
  Enter(a);  // as near as b, but later
  Enter(c);
  EXPECT_TRUE(b->IsInFocus);
  EXPECT_FALSE(a->IsInFocus);
  EXPECT_EQ(ib.icon->CurrentState(), IconState::Focused);
  EXPECT_EQ(ia.icon->CurrentState(), IconState::Available);
  EXPECT_EQ(ic.icon->CurrentState(), IconState::Available);

  Leave(b);
  EXPECT_TRUE(a->IsInFocus);
  EXPECT_EQ(ib.icon->CurrentState(), IconState::Hidden);
  EXPECT_EQ(ia.icon->CurrentState(), IconState::Focused);
  // Available -> focused tweens the focus icon in; focused -> available tweens it out and the
  // available one in.
  EXPECT_EQ(ia.focus->ins, 1);
  EXPECT_EQ(ib.focus->outs, 1);
  EXPECT_EQ(ib.available->ins, 0);  // b went from hidden straight to focused, and back
}

TEST_F(InteractionTest, IconStateTable) {
  Icon i;
  Make<DescriptionObject>("Thing", 0, &i);
  struct Step {
    bool focused, available;
    IconState state;
    int focusIns, focusOuts, availIns, availOuts;
  };
  // The counts are running totals on a single icon, so the rows depend on their order. For
  // example, going from available to focused leaves availOuts at 0, since the available tween is
  // not played out there. It rises to 1 only when the icon goes from available to hidden.
  const Step steps[] = {
      {true, false, IconState::Hidden, 0, 0, 0, 0},     // focused but not in the trigger: hidden
      {false, true, IconState::Available, 0, 0, 1, 0},  // hidden -> available
      {true, true, IconState::Focused, 1, 0, 1, 0},     // available -> focused
      {false, true, IconState::Available, 1, 1, 2, 0},  // focused -> available
      {false, false, IconState::Hidden, 1, 1, 2, 1},    // available -> hidden
      {true, true, IconState::Focused, 2, 1, 2, 1},     // hidden -> focused
      {false, false, IconState::Hidden, 2, 2, 2, 1},    // focused -> hidden
  };
  for (const Step& s : steps) {
    i.icon->UpdateState(s.focused, s.available);
    EXPECT_EQ(i.icon->CurrentState(), s.state);
    EXPECT_EQ(i.focus->ins, s.focusIns);
    EXPECT_EQ(i.focus->outs, s.focusOuts);
    EXPECT_EQ(i.available->ins, s.availIns);
    EXPECT_EQ(i.available->outs, s.availOuts);
  }
}

TEST_F(InteractionTest, InvalidIconTweensAreReported) {
  auto* go = engine::GameObject::Create("BadIcon");
  // The object is active, so the icon wakes at once with neither tween set. It must report each
  // one, and still double its size.
  go->AddComponent<InteractionIcon>();
  EXPECT_TRUE(log_.Contains("[InteractionIcon] focusTween is invalid. Make sure it implements IShortcutTween."));
  EXPECT_TRUE(log_.Contains("[InteractionIcon] highlightTween is invalid. Make sure it implement IShortcutTween."));
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 2);  // phones: twice the size
}

TEST_F(InteractionTest, ConfirmInspectsAndIconsWaitForTheEndOfTheDescription) {
  Icon ia, ib;
  auto* a = Make<DescriptionObject>("Teapot", 10, &ia);
  a->id = "teapot";
  Frame();
  Enter(a);
  // Teapot is in focus, so only the switched-off movement can keep this press from opening the
  // description.
  player_->movementEnabled = false;
  Press();  // movement off: ignored
  EXPECT_FALSE(manager_->IsOpen());
  player_->movementEnabled = true;
  Press();
  EXPECT_TRUE(manager_->IsOpen());
  EXPECT_TRUE(interactions_->IsInInteraction());
  EXPECT_EQ(ia.icon->CurrentState(), IconState::Hidden);
  // Entering another trigger during the description changes the list, not the icons.
  auto* b = Make<DescriptionObject>("Sign", 5, &ib);
  // Sign at 5 is nearer than Teapot at 10, so it should take the focus, but its icon has to stay
  // hidden while the description is open.
  Enter(b);
  EXPECT_EQ(ib.icon->CurrentState(), IconState::Hidden);
  Frame(40);
  EXPECT_EQ(Shown(), "一只圆圆的茶壶，还暖暖的。");
  PressAndSettle();
  PressAndSettle();
  EXPECT_FALSE(manager_->IsOpen());
  EXPECT_FALSE(interactions_->IsInInteraction());
  // The end of the description applies the list as it stands by then: the nearer Sign is focused,
  // and Teapot, though just inspected, drops to available.
  EXPECT_EQ(ib.icon->CurrentState(), IconState::Focused);
  EXPECT_EQ(ia.icon->CurrentState(), IconState::Available);
}

TEST_F(InteractionTest, LevelTransitionStopsTheHero) {
  auto* door = Make<fennow::Interaction::LevelTransition>("Door", 0);
  // Only the hero's movement is checked, so the target does not have to be a real scene.
  door->targetScene = "NoSuchSceneHere";
  Enter(door);
  Press();
  EXPECT_FALSE(player_->movementEnabled);
}

class MultiTalkTest : public InteractionTest {
 protected:
  // Built inactive so that the dialogue and walk settings are in place before the components wake.
  // The object's name doubles as its dialogue file name. The high speed keeps the walk to a
  // speaker short enough for the 60 frames the test waits on each line.
  DialogueObject* Speaker(const std::string& name, float x) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetPosition({x, 0, 0});
    go->SetActive(false);
    auto* talk = go->AddComponent<DialogueObject>();
    talk->fileName = name;
    talk->showName = true;
    auto* walk = go->AddComponent<fennow::Player::PlayerWalkTo>();
    walk->RelativeDestination = {-40, 0};
    walk->speed = 2000;
    go->SetActive(true);
    AddSounds(go, {"giggle"});
    AddAnimator(go);
    return talk;
  }
};

TEST_F(MultiTalkTest, SpeakersTakeTurnsAfterEachBubbleCloses) {
  DialogueObject* mira = Speaker("Mira", 200);
  DialogueObject* juno = Speaker("Juno", 300);
  auto* go = engine::GameObject::Create("TeaTime");
  go->SetActive(false);
  auto* multi = go->AddComponent<MultiTargetDialogue>();
  multi->targetList = {mira, juno};
  multi->dialogueId = "smell";
  // One conversation id maps to its turns in order, each a line id with the object that speaks it.
  // Mira appears twice, so turns cannot be keyed by speaker.
  multi->dialogues = {{"smell", {{"mira_tea_1", mira}, {"juno_tea_1", juno}, {"mira_tea_2", mira}}}};
  go->AddComponent<fennow::Player::PlayerWalkTo>();
  go->SetActive(true);
  int ended = 0;
  multi->OnInteractionEnd.AddListener([&] { ++ended; });
  Frame();

  multi->StartDialogueWithID("smell");
  Frame(60);
  EXPECT_TRUE(player_->IsInMultiTargetDialogue);
  EXPECT_EQ(manager_->CurrentSpeakerName(), "米拉");
  EXPECT_EQ(Shown(), "朱诺，你闻到了吗？");
  // One press closes the current bubble, and the 60 frames leave time for the hand-over and for
  // the next line to be written out in full.
  PressAndSettle(60);
  EXPECT_EQ(manager_->CurrentSpeakerName(), "朱诺");
  EXPECT_EQ(Shown(), "闻到啦，是甜甜的蜂蜜香。");
  // The hero may go idle only when the whole conversation is over; the same flag is checked as
  // true after the last bubble.
  EXPECT_FALSE(heroAnimator_->GetBool("idle"));  // no idle between speakers
  PressAndSettle(60);
  EXPECT_EQ(manager_->CurrentSpeakerName(), "米拉");
  EXPECT_EQ(Shown(), "那我们一起喝一杯吧！");
  PressAndSettle(60);
  // The end event belongs to the group and fires once after the third bubble, not once for each
  // speaker. Control goes back to the hero at the same point.
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(player_->IsInMultiTargetDialogue);
  EXPECT_TRUE(player_->movementEnabled);
  EXPECT_TRUE(heroAnimator_->GetBool("idle"));
  EXPECT_EQ(mira->DialogueID, "mira_tea_2");  // the last id stays
}

TEST_F(MultiTalkTest, AnUnknownConversationDoesNotStartAndLeavesTheHeroFree) {
  DialogueObject* mira = Speaker("Mira", 200);
  auto* multi = Make<MultiTargetDialogue>("Group", 0);
  multi->targetList = {mira};
  // The dialogues list stays empty, so this id cannot be found. It is set after the object woke,
  // so the lookup has to happen on Confirm.
  multi->dialogueId = "nothing";
  Frame();
  Enter(multi);
  Press();
  Frame(3);
  EXPECT_TRUE(log_.Contains("Could not find the id nothing in the list of dialogues."));
  // A failed start must leave no trace: an interaction still marked as running, or movement left
  // off, would leave the player stuck with no dialogue to close.
  EXPECT_FALSE(manager_->IsOpen());
  EXPECT_TRUE(player_->movementEnabled);
  EXPECT_FALSE(interactions_->IsInInteraction());
}

}  // namespace
}  // namespace gametest
