// The dialogue manager: sentence types, the advance rules, finishing, and every bad sentence.

#include <gtest/gtest.h>

#include "tests/game/dialogue/conversation_fixture.h"

namespace gametest {
namespace {

// One row of the table below. The null pointers switch off their checks, while shown is compared
// in each row, because the text left in the bubble tells how far the conversation got.
struct SentenceCase {
  // Added to the failure messages, since the generated test names carry just a number.
  const char* label;
  std::vector<Sentence> lines;
  int presses;       // Confirm presses after the first line has typed
  const char* flag;  // a flag to read afterwards (or null)
  // Read only when flag is set; a 0 here states that the flag must not have been changed.
  int flagValue;
  const char* trigger;      // a trigger the speaker's animator should hold (or null)
  const char* heroTrigger;  // a trigger the hero's animator should hold (or null)
  const char* shown;        // the text in the bubble afterwards
  const char* logged;       // a fragment the log must hold (or null)
};

class SentenceTable : public ConversationTest, public ::testing::WithParamInterface<SentenceCase> {};

// Plays the row's sentences with a speaker who has an animator, presses Confirm the given number
// of times, and compares the flag, both animators, the text and the log. It then presses on until
// the conversation closes.
TEST_P(SentenceTable, ConfirmPressesRunTheSentences) {
  const SentenceCase& c = GetParam();
  auto* speaker = engine::GameObject::Create("Mira");
  engine::Animator* speakerAnimator = AddAnimator(speaker);
  Talk(c.lines, speaker, "Mira");
  // Lets the bubble fade in and the first line finish; a press during the fade-in would be ignored
  // and throw the count of presses off.
  Frame(40);
  for (int i = 0; i < c.presses; ++i) PressAndSettle();
  if (c.flag) {
    EXPECT_EQ(save_->GetFlag(c.flag), c.flagValue) << c.label;
  }
  if (c.trigger) {
    // A trigger that has been set reads back as true through GetBool until it is reset.
    EXPECT_TRUE(speakerAnimator->GetBool(c.trigger)) << c.label;
  }
  if (c.heroTrigger) {
    EXPECT_TRUE(heroAnimator_->GetBool(c.heroTrigger)) << c.label;
  }
  EXPECT_EQ(Shown(), c.shown) << c.label;
  if (c.logged) {
    EXPECT_TRUE(log_.Contains(c.logged)) << c.label;
  }
  // The rows stop while the conversation is still open, so the hero must still be held.
  EXPECT_FALSE(player_->movementEnabled) << c.label;

  // Whatever the sentences did, pressing on always ends the conversation and frees the hero.
  for (int i = 0; i < 12 && manager_->IsOpen(); ++i) PressAndSettle();
  // The loop above gives up after 12 presses, so a conversation that sticks shows up as a failure
  // here instead of running forever.
  EXPECT_FALSE(manager_->IsOpen()) << c.label;
  EXPECT_TRUE(player_->movementEnabled) << c.label;
}

// The rows differ in what a sentence does to the press that reaches it. An unknown type, an
// unknown flag and "fennow book" pass straight on, so one press shows "二". A value that is no
// number, an object without a child and an unknown "fennow" word stop there, so "一" stays. A flag
// without its parameter stops too, and its row uses a second press to reach "二".
INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceTable,
    ::testing::Values(
        SentenceCase{"flag and animation run in the press that starts the next line",
                     {Sentence("text", "你好", ""), Sentence("flag", "placeholderDone", "value=1"),
                      Sentence("animation", "wave", ""), Sentence("text", "再见", "")},
                     1,
                     "placeholderDone",
                     1,
                     "wave",
                     nullptr,
                     "再见",
                     nullptr},
        SentenceCase{"a first sentence is always text",
                     {Sentence("flag", "placeholderDone", "value=1"), Sentence("text", "好", "")},
                     0,
                     "placeholderDone",
                     0,
                     nullptr,
                     nullptr,
                     "placeholderDone",
                     nullptr},
        SentenceCase{"an unknown type is skipped",
                     {Sentence("text", "一", ""), Sentence("dance", "x", ""), Sentence("text", "二", "")},
                     1,
                     nullptr,
                     0,
                     nullptr,
                     nullptr,
                     "二",
                     "DialogueManager has encountered an invalid sentence type: dance Skipping..."},
        SentenceCase{
            "a flag without a number loses its step and waits",
            {Sentence("text", "一", ""), Sentence("flag", "placeholderDone", "value=yes"), Sentence("text", "二", "")},
            1,
            "placeholderDone",
            0,
            nullptr,
            nullptr,
            "一",
            "no whole-number value"},
        SentenceCase{
            "a flag without a value parameter",
            {Sentence("text", "一", ""), Sentence("flag", "placeholderDone", "other=1"), Sentence("text", "二", "")},
            2,
            "placeholderDone",
            0,
            nullptr,
            nullptr,
            "二",
            "Tried to find the parameter value"},
        SentenceCase{
            "a flag outside the schema is not set and the talk goes on",
            {Sentence("text", "一", ""), Sentence("flag", "noSuchFlag", "value=1"), Sentence("text", "二", "")},
            1,
            nullptr,
            0,
            nullptr,
            nullptr,
            "二",
            "Tried to access flag noSuchFlag"},
        SentenceCase{"an object sentence naming no child",
                     {Sentence("text", "一", ""), Sentence("object", "Nothing", ""), Sentence("text", "二", "")},
                     1,
                     nullptr,
                     0,
                     nullptr,
                     nullptr,
                     "一",
                     "names no dialogue object"},
        SentenceCase{"fennow book sets the hero's trigger and moves on",
                     {Sentence("text", "一", ""), Sentence("fennow", "book", ""), Sentence("text", "二", "")},
                     1,
                     nullptr,
                     0,
                     nullptr,
                     "book",
                     "二",
                     nullptr},
        SentenceCase{"fennow with anything else waits",
                     {Sentence("text", "一", ""), Sentence("fennow", "nod", ""), Sentence("text", "二", "")},
                     1,
                     nullptr,
                     0,
                     nullptr,
                     nullptr,
                     "一",
                     nullptr}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(ConversationTest, AnimationAndSfxInADescriptionFailWithoutStickingTheHero) {
  // Descriptions have no speaker: both sentences fail, and the talk still ends.
  manager_->StartDialogue({T("一"), Sentence("animation", "wave", ""), Sentence("sfx", "giggle", ""), T("二")}, 0.01f,
                          {}, {}, nullptr, "");
  Frame(40);
  // Each failed sentence uses up one press: this one stops at the animation, the next at the
  // sound, and the third reaches "二".
  PressAndSettle();
  EXPECT_TRUE(log_.Contains("has no speaker with an animator"));
  EXPECT_EQ(Shown(), "一");
  PressAndSettle();
  EXPECT_TRUE(log_.Contains("has no speaker with sound effects"));
  PressAndSettle();
  EXPECT_EQ(Shown(), "二");
  PressAndSettle();
  // Movement comes back only after the bubble has closed, so the fade-out needs time to finish.
  Frame(20);
  EXPECT_FALSE(manager_->IsOpen());
  EXPECT_TRUE(player_->movementEnabled);
}

TEST_F(ConversationTest, SfxPlaysOnTheSpeakersSounds) {
  auto* speaker = engine::GameObject::Create("Juno");
  // The speaker gets sounds of its own, apart from the fixture's sounds_ where the interface clips
  // play.
  auto* sounds = AddSounds(speaker, {"giggle"});
  Talk({T("一"), Sentence("sfx", "giggle", ""), T("二")}, speaker);
  Frame(40);
  Press();
  // Checked right after the press, with no settling, while the clips are still playing.
  EXPECT_TRUE(Playing(sounds, "giggle"));
  EXPECT_TRUE(Playing(sounds_, "Continue"));
}

TEST_F(ConversationTest, OneSentenceEndsWithTheFirstConfirmAfterTheFadeIn) {
  Talk({T("只有一句。")});
  EXPECT_FALSE(player_->movementEnabled);
  EXPECT_TRUE(Playing(sounds_, "BubbleAppears"));
  Press();  // during the fade-in: ignored
  EXPECT_TRUE(manager_->IsOpen());
  Frame(30);
  // The early press left nothing behind: the conversation is still running once the fade-in is
  // over.
  EXPECT_TRUE(manager_->IsInDialogue());
  EXPECT_EQ(Shown(), "只有一句。");
  Press();
  // The dialogue counts as over at the press itself, although the bubble is still fading out.
  EXPECT_FALSE(manager_->IsInDialogue());
  EXPECT_TRUE(Playing(sounds_, "BubbleDisappears"));
  EXPECT_FALSE(player_->movementEnabled);  // not until the bubble has closed
  Frame(20);
  EXPECT_TRUE(player_->movementEnabled);
  EXPECT_FALSE(speech_->gameObject()->activeSelf());
}

TEST_F(ConversationTest, ConfirmDuringTypingCompletesTheLineOnly) {
  Talk({T("一"), T("这一句很长很长，要慢慢地打出来才行。")});
  Frame(40);
  // Advances directly instead of using PressAndSettle, whose extra frames could let the line
  // finish typing.
  manager_->AdvanceDialogue();
  Frame(3);
  // Must hold before the press: on a finished line Confirm would end the conversation, and the
  // test would check something else.
  ASSERT_TRUE(speech_->IsTyping());
  Press();
  EXPECT_FALSE(speech_->IsTyping());
  EXPECT_EQ(Shown(), "这一句很长很长，要慢慢地打出来才行。");
  // Indices start at 0, so 1 is still the second line: the press was spent on completing the text.
  EXPECT_EQ(manager_->CurrentDialogueIndex(), 1);
  PressAndSettle();
  EXPECT_FALSE(manager_->IsInDialogue());
}

TEST_F(ConversationTest, EndEventRunsBeforeMovementReturnsAndSpeakersGetIdle) {
  auto* speaker = engine::GameObject::Create("Mira");
  // Starts as true, so the check below also fails if the end event doesn't run at all.
  bool movementAtEnd = true;
  Talk({T("一")}, speaker, "", [&] { movementAtEnd = player_->movementEnabled; });
  Frame(40);
  PressAndSettle();
  EXPECT_FALSE(movementAtEnd);
  EXPECT_TRUE(player_->movementEnabled);
  // The hero is sent back to idle because this conversation had a speaker; the description below
  // has none and must not do so.
  EXPECT_TRUE(heroAnimator_->GetBool("idle"));

  // Clears the trigger left by the first conversation, so that the last check speaks for the
  // description alone.
  heroAnimator_->ResetTrigger("idle");
  manager_->StartDescription("signpost", {}, {});
  Frame(40);
  EXPECT_EQ(Shown(), "路牌上写着：回家的路。");
  // Descriptions go to their own bubble, not to the speech bubble used by Talk.
  EXPECT_EQ(manager_->CurrentBubble(), description_);
  PressAndSettle();
  EXPECT_TRUE(player_->movementEnabled);
  EXPECT_FALSE(heroAnimator_->GetBool("idle"));
}

TEST_F(ConversationTest, AReadingPoseLeftOpenIsClosedWhenTheConversationEnds) {
  // Opened and left open (the book on the table): the end closes it, description or not.
  manager_->StartDialogue({T("一"), Sentence("fennow", "book", ""), T("二")}, 0.01f, {}, {}, nullptr, "", "read");
  Frame(40);
  PressAndSettle();
  EXPECT_TRUE(heroAnimator_->GetBool("book"));
  // The same trigger opens and closes the pose. Clearing it here means that a true value
  // afterwards can come only from the end of the conversation.
  heroAnimator_->ResetTrigger("book");
  PressAndSettle();
  EXPECT_FALSE(manager_->IsOpen());
  EXPECT_TRUE(heroAnimator_->GetBool("book")) << "the pose is closed at the end";

  // Opened and closed by the conversation itself: nothing more at the end.
  heroAnimator_->ResetTrigger("book");
  // Two "book" sentences cancel out: the first press opens the pose and shows "二", the second
  // closes it and shows "三", so the end has nothing left to close.
  manager_->StartDialogue({T("一"), Sentence("fennow", "book", ""), T("二"), Sentence("fennow", "book", ""), T("三")},
                          0.01f, {}, {}, nullptr, "", "read_and_close");
  Frame(40);
  PressAndSettle();
  PressAndSettle();
  // Removes the trigger set by the closing sentence, or the last check would find that one.
  heroAnimator_->ResetTrigger("book");
  PressAndSettle();
  EXPECT_FALSE(manager_->IsOpen());
  EXPECT_FALSE(heroAnimator_->GetBool("book"));
}

TEST_F(ConversationTest, MissingDescriptionsShowTheMissingIdText) {
  manager_->StartDescription("no_such_thing", {}, {});
  Frame(40);
  // An unknown id still opens a bubble, and its text names the id, so the gap can be seen in play.
  EXPECT_EQ(Shown(), "MISSING ID: no_such_thing");
}

TEST_F(ConversationTest, AnObjectLocksUntilItHasAppearedAndTheNextConfirmHidesIt) {
  // The sentence's content is matched against the names of the manager's children, so the parent
  // and the name "Picture" both matter.
  auto* objGo = engine::GameObject::Create("Picture", managerGo_->transform());
  auto* picture = objGo->AddComponent<TestShowObject>();
  Talk({T("看！"), Sentence("object", "Picture", "")});
  Frame(40);
  Press();
  EXPECT_EQ(picture->invoked, 1);
  EXPECT_TRUE(manager_->ObjectIsLocking());
  Press();  // still appearing: ignored
  EXPECT_EQ(picture->hidden, 0);
  // The lock goes once the object has finished appearing, with no press needed.
  Frame(30);
  EXPECT_FALSE(manager_->ObjectIsLocking());
  Press();
  EXPECT_EQ(picture->hidden, 1);
  EXPECT_FALSE(manager_->IsInDialogue());  // that Confirm also finished the conversation
}

TEST_F(ConversationTest, NamesComeFromTheNpcFile) {
  Talk({T("一")}, nullptr, "Mira");
  Frame(40);
  // Talk was given the id "Mira"; what the bubble shows is the display name looked up for it.
  EXPECT_EQ(speech_->ShownName(), "米拉");
  EXPECT_EQ(manager_->CurrentSpeakerName(), "米拉");
  PressAndSettle();
  Talk({T("二")}, nullptr, "Nobody");
  Frame(40);
  // A name that can't be found is shown as a visible gap, in the same way as a missing
  // description.
  EXPECT_EQ(speech_->ShownName(), "MISSING ID: Nobody");
}

TEST_F(ConversationTest, GotoLocksTheConversation) {
  Talk({T("走吧"), Sentence("goto", "NoSuchSceneAnywhere", ""), T("never")});
  Frame(40);
  Press();
  EXPECT_TRUE(manager_->ObjectIsLocking());
  // The lock swallows this press, so the index stays on the goto sentence and "never" is not
  // reached.
  PressAndSettle();
  EXPECT_EQ(manager_->CurrentDialogueIndex(), 1);
}

TEST_F(ConversationTest, AConversationStartedByTheEndEventKeepsItsBubble) {
  // The second conversation starts from inside the ending of the first. What is left of that
  // ending must not close the bubble they share or give movement back.
  Talk({T("一")}, nullptr, "", [&] { Talk({T("接着说")}); });
  Frame(40);
  PressAndSettle();
  EXPECT_TRUE(manager_->IsOpen());
  EXPECT_TRUE(speech_->gameObject()->activeSelf());
  EXPECT_EQ(Shown(), "接着说");
  EXPECT_FALSE(player_->movementEnabled);
  // The second conversation has no end event, so this press really ends it and frees the hero.
  PressAndSettle();
  EXPECT_TRUE(player_->movementEnabled);
}

TEST_F(ConversationTest, LockInputTakesTwoFrames) {
  Talk({T("一"), T("二")});
  Frame(40);
  manager_->LockInput(true);
  Frame();
  // The lock is still off one frame after the request and takes hold on the second.
  EXPECT_FALSE(manager_->InputLocked());
  Frame();
  EXPECT_TRUE(manager_->InputLocked());
  // With input locked the press is ignored, so the first line stays.
  PressAndSettle();
  EXPECT_EQ(Shown(), "一");
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// A file setting and the fragment the log must hold for it: an empty name has a message of its
// own, while a name without a file must be mentioned in the log.
struct DescriptionFileCase {
  const char* fileName;
  const char* logged;
};

class DescriptionFiles : public ConversationTest, public ::testing::WithParamInterface<DescriptionFileCase> {};

TEST_P(DescriptionFiles, AMissingFileShowsTheMissingIdTextAndFreesTheHero) {
  // A second scene's manager, with its own description file setting.
  auto* go = engine::GameObject::Create("OtherManager");
  // The fixture's manager goes first, and a frame passes before the new one is added. From here
  // the calls go through other, because the fixture's manager is gone.
  engine::Destroy(managerGo_);
  Frame();
  auto* other = go->AddComponent<DialogueManager>();
  other->descriptionBubble = MakeBubbleUnder(go);
  // Set before the first frame runs, since the description file is looked up during the frames
  // that follow.
  other->descriptionFileName = GetParam().fileName;
  Frame(2);
  EXPECT_TRUE(log_.Contains(GetParam().logged));
  other->StartDescription("teapot", {}, {});
  Frame(40);
  EXPECT_EQ(other->CurrentBubble()->VisibleText(), "MISSING ID: teapot");
  // The missing-id text is a conversation of one sentence, so a single advance ends it.
  other->AdvanceDialogue();
  Frame(30);
  EXPECT_TRUE(player_->movementEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DescriptionFiles,
    ::testing::Values(DescriptionFileCase{"", "No scene name set. Description dialogue object will remain empty..."},
                      DescriptionFileCase{"Desc_NoSuchScene", "Desc_NoSuchScene"}));

}  // namespace
}  // namespace gametest
