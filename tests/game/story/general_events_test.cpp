// The general story events: first-frame and on-change behaviour against the flag store.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/story/events/change_id_on_flag.h"
#include "src/story/events/enable_game_object_on_flag.h"
#include "src/story/events/event_utilities.h"
#include "src/story/events/post_minigame_dialogue.h"
#include "src/story/events/set_location_visited.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "tests/game/story/event_probes.h"

namespace gametest {
namespace {

using namespace fennow::Events;

// Checks the flag-driven events twice over: what they set up from the flag's value when they
// start, and what they do when SetFlag is called later. SetFlag tells its listeners before it
// returns, so a change can be checked right after it, without a Frame. The probes are added
// through the fixture's Add, which gives them the registered names that the lookups read.
// PlainEvent overrides nothing, so that the base class's own warning can be seen.
class PlainEvent : public SimpleEventBase {};

class GeneralEventsTest : public EventProbeTest {};

TEST_F(GeneralEventsTest, FlagExistsAndIsValue) {
  save->SetFlag("malotesWool", 2);
  EXPECT_TRUE(EventUtilities::FlagExistsAndIsValue("malotesWool", 2));
  EXPECT_FALSE(EventUtilities::FlagExistsAndIsValue("malotesWool", 1));
  // A missing flag does not count as 0: the answer is false even when 0 is the value asked for,
  // and the miss is logged.
  EXPECT_FALSE(EventUtilities::FlagExistsAndIsValue("noSuchFlag", 0));
  EXPECT_TRUE(log_.Contains("[SaveManager] Tried to access flag noSuchFlag but it does not exist."));
  EXPECT_TRUE(EventUtilities::FlagExistsAndIsValue("Field", 0));  // locations count too
}

// The start and a later change follow different rules. At the start only the value 1 swaps the
// objects, so 2 leaves them alone, but afterwards a set to any value swaps them, even 0.
TEST_F(GeneralEventsTest, EnableGameObjectOnFlagFirstFrameAndEveryChange) {
  struct Row {
    int startValue;
    bool swappedAtStart;
  } rows[] = {{0, false}, {1, true}, {2, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.startValue);
    save->SetFlag("lyndonInvited", r.startValue);
    auto* a = engine::GameObject::Create("Before");
    auto* b = engine::GameObject::Create("After");
    b->SetActive(false);
    auto* ev = engine::GameObject::Create("Toggle")->AddComponent<EnableGameObjectOnFlag>();
    ev->flagName = "lyndonInvited";
    ev->defaultObject = a;
    ev->newObject = b;
    Frame();
    EXPECT_EQ(a->activeSelf(), !r.swappedAtStart);
    EXPECT_EQ(b->activeSelf(), r.swappedAtStart);
    // Puts the unswapped state back by hand. Row 1 has already swapped, and without this the
    // checks after the next sets would prove nothing for it.
    a->SetActive(true);
    b->SetActive(false);
    save->SetFlag("hasBook", 1);  // another flag: ignored
    EXPECT_TRUE(a->activeSelf());
    save->SetFlag("lyndonInvited", 0);  // any value swaps
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    // The event has to go before the next row sets the flag, or it would still be listening with
    // its two objects destroyed.
    engine::Destroy(ev->gameObject());
    engine::Destroy(a);
    engine::Destroy(b);
    Frame();
  }
}

// defaultObject stays null. The swap must pass over the missing object and still show the other
// one.
TEST_F(GeneralEventsTest, EnableGameObjectOnFlagWithOnlyOneObject) {
  auto* b = engine::GameObject::Create("Only");
  b->SetActive(false);
  auto* ev = engine::GameObject::Create("Toggle")->AddComponent<EnableGameObjectOnFlag>();
  ev->flagName = "teaPartyDone";
  ev->newObject = b;
  Frame();
  save->SetFlag("teaPartyDone", 1);
  EXPECT_TRUE(b->activeSelf());
}

// The order is description, then dialogue, then multi-target, and only the first one found is
// changed. The first half sets dialogue against multi-target, the second description against
// dialogue.
TEST_F(GeneralEventsTest, ChangeIdOnFlagPicksTheFirstTargetInOrder) {
  auto* go = engine::GameObject::Create("Adele");
  // Added before the dialogue on purpose: a search in the order of the components would pick this
  // one and fail the test.
  auto* multi = Add<ProbeMulti>(go);
  auto* dialogue = Add<ProbeDialogue>(go);
  auto* ev = go->AddComponent<EastForest::ChangeIdOnFlag>();
  ev->flagName = "hasOrderList";
  ev->newId = "adele_waiting";
  Frame();
  EXPECT_EQ(dialogue->DialogueID, "");  // flag 0 at start
  save->SetFlag("hasOrderList", 1);
  EXPECT_EQ(dialogue->DialogueID, "adele_waiting");
  EXPECT_EQ(multi->dialogueId, "");

  auto* sign = engine::GameObject::Create("Signpost");
  auto* desc = Add<ProbeDescription>(sign);
  auto* signDialogue = Add<ProbeDialogue>(sign);
  auto* ev2 = sign->AddComponent<EastForest::ChangeIdOnFlag>();
  ev2->flagName = "teaPartyDone";
  ev2->newId = "grandma_sign_go";
  save->SetFlag("teaPartyDone", 1);
  Frame();  // starts with the flag set
  EXPECT_EQ(desc->id, "grandma_sign_go");
  EXPECT_EQ(signDialogue->DialogueID, "");
}

// The other cases name their probes by hand through Add. Here the components carry the names of
// their own types, so this shows that the lookup fits the game's classes too.
TEST_F(GeneralEventsTest, ChangeIdOnFlagReachesTheRealConversationComponents) {
  auto* sign = engine::GameObject::Create("Signpost");
  auto* desc = sign->AddComponent<fennow::Interaction::DescriptionObject>();
  sign->AddComponent<EastForest::ChangeIdOnFlag>();
  auto* ev = sign->GetComponent<EastForest::ChangeIdOnFlag>();
  ev->flagName = "teaPartyDone";
  ev->newId = "grandma_sign_go";
  auto* adele = engine::GameObject::Create("Adele");
  auto* talk = adele->AddComponent<fennow::Interaction::DialogueObject>();
  auto* ev2 = adele->AddComponent<EastForest::ChangeIdOnFlag>();
  ev2->flagName = "hasOrderList";
  ev2->newId = "adele_waiting";
  Frame();
  save->SetFlag("teaPartyDone", 1);
  save->SetFlag("hasOrderList", 1);
  EXPECT_EQ(desc->id, "grandma_sign_go");
  EXPECT_EQ(talk->DialogueID, "adele_waiting");
}

// The change handler does not look at the value, so a set to 0 still tries to switch the id. At
// the start a 0 does nothing, so the log line can only come from the SetFlag call.
TEST_F(GeneralEventsTest, ChangeIdOnFlagWithoutTargetLogsAndZeroStillSwitches) {
  auto* go = engine::GameObject::Create("Rock");
  auto* ev = go->AddComponent<EastForest::ChangeIdOnFlag>();
  ev->flagName = "carpetsAwake";
  ev->newId = "x";
  Frame();
  save->SetFlag("carpetsAwake", 0);
  EXPECT_TRUE(
      log_.Contains("[ChangeIdOnFlag] Could not find a Description, Dialogue or MultiTarget component on Rock."));
}

TEST_F(GeneralEventsTest, BaseWarnsOnEverySetAndStopsListeningWhenDestroyed) {
  auto* ev = engine::GameObject::Create("Plain")->AddComponent<PlainEvent>();
  ev->flagName = "kitePause";
  Frame();
  save->SetFlag("kitePause", 1);
  save->SetFlag("kitePause", 1);  // same value fires again
  EXPECT_EQ(log_.Count("[SimpleEventBase] 'OnThisFlagChanged()' has not been overwritten and will do nothing."), 2);
  engine::Destroy(ev->gameObject());
  // Lets the destruction finish, so that the event has stopped listening before the flag is set a
  // third time.
  Frame();
  save->SetFlag("kitePause", 0);
  // Still 2 after three sets: the last one found no listener.
  EXPECT_EQ(log_.Count("has not been overwritten"), 2);
}

TEST_F(GeneralEventsTest, PostMinigameDialogueStartsTwoFrameEndsAfterLoad) {
  save->SetFlag("carpetGameComplete", 1);
  auto* go = engine::GameObject::Create("Pankrati");
  auto* dialogue = Add<ProbeDialogue>(go);
  auto* cycler = Add<ProbeCycler>(go);
  auto* ev = go->AddComponent<PostMinigameDialogue>();
  ev->minigameCompleteFlag = "carpetGameComplete";
  ev->postMinigameCompleteFlag = "postCarpetGame";
  ev->postMinigameDialogueId = "pankrati_after_carpets";
  ev->setDialogueCycleAfterDialogue = true;
  Frame();
  // The dialogue waits for two frame ends, so a start after the first one would be too early.
  EXPECT_TRUE(dialogue->started.empty());  // one frame end so far
  Frame();
  ASSERT_EQ(dialogue->started, std::vector<std::string>{"pankrati_after_carpets"});
  EXPECT_EQ(cycler->cycles, 0);
  // Setting this flag to 1 ends the wait: the cycler is enabled and moved on once, within the
  // call.
  save->SetFlag("postCarpetGame", 1);  // the conversation's last flag
  EXPECT_TRUE(cycler->Enabled);
  EXPECT_EQ(cycler->cycles, 1);
}

// The dialogue starts only with the minigame flag at exactly 1 and the post flag still 0. With
// both at 1 it has been heard already, so the cycler moves on at load instead, and a minigame flag
// of 2 does neither.
TEST_F(GeneralEventsTest, PostMinigameDialogueTable) {
  struct Row {
    int minigame, post;
    bool starts, cycles;
  } rows[] = {{0, 0, false, false}, {1, 0, true, false}, {1, 1, false, true}, {2, 0, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.minigame << "," << r.post);
    save->SetFlag("stallComplete", r.minigame);
    save->SetFlag("postStall", r.post);
    auto* go = engine::GameObject::Create("Wren");
    auto* dialogue = Add<ProbeDialogue>(go);
    auto* cycler = Add<ProbeCycler>(go);
    auto* ev = go->AddComponent<PostMinigameDialogue>();
    ev->minigameCompleteFlag = "stallComplete";
    ev->postMinigameCompleteFlag = "postStall";
    ev->postMinigameDialogueId = "wren_after_stall";
    ev->setDialogueCycleAfterDialogue = true;
    // One frame more than the two the dialogue needs, so a row that stays silent has had its
    // chance to speak.
    Frame(3);
    EXPECT_EQ(!dialogue->started.empty(), r.starts);
    EXPECT_EQ(cycler->cycles == 1, r.cycles);
    engine::Destroy(go);
    Frame();
  }
}

TEST_F(GeneralEventsTest, SetLocationVisitedOnlyWhenNotYetVisited) {
  int changes = 0;
  // The comparison adds 1 for Field and 0 for any other name, so changes to other flags are not
  // counted.
  save->OnFlagChange.Subscribe([&](const std::string& n) { changes += n == "Field"; });
  save->SetFlag("Field", 1);
  // Clears the count that the SetFlag above has just added.
  changes = 0;
  auto* go = engine::GameObject::Create("Visit");
  auto* visit = go->AddComponent<SetLocationVisited>();
  visit->locationName = "Field";
  visit->Awake();  // the field is set after creation here; a scene sets it before
  EXPECT_EQ(save->GetFlag("Field"), 2);
  EXPECT_EQ(changes, 1);
  // The location is at 2 by now, so a second Awake must not write it again. A repeated write would
  // notify the listeners and raise the count.
  visit->Awake();
  EXPECT_EQ(changes, 1);
  visit->locationName = "Atlantis";
  visit->Awake();
  EXPECT_TRUE(log_.Contains("Atlantis"));
}

}  // namespace
}  // namespace gametest
