// The speech bubble: begin, type, skip and end; the name box; the tail; typing sounds; scale.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "src/dialogue/dialogue_cycler.h"
#include "src/dialogue/objects/book_show_icon.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/dialogue/conversation_fixture.h"

namespace gametest {
namespace {

// Reads the prompt image through the bubble's own reference; the tests judge it by alpha alone, 0
// for hidden and 1 for lit.
engine::Image* Prompt(DialogueBubble* b) { return b->advancePrompt.Get(); }

TEST_F(ConversationTest, BubbleWaitsThenTypesAndLightsThePromptAtTheEnd) {
  // At sixty frames a second 0.25 s is 15 frames, so the check after 10 falls inside the delay and
  // the one after 16 falls just past it.
  speech_->delayToTyperStart = 0.25f;
  Talk({T("一二三四五六七八九十"), T("下一句")});
  EXPECT_TRUE(speech_->gameObject()->activeSelf());
  EXPECT_EQ(Prompt(speech_)->color.a, 0);
  Frame(10);  // 0.17 s: still before the first character
  // During the delay the label holds one blank, not an empty string.
  EXPECT_EQ(Shown(), " ");
  Frame(6);  // past 0.25 s: typing
  EXPECT_TRUE(speech_->IsTyping());
  EXPECT_EQ(Prompt(speech_)->color.a, 0);
  Frame(20);
  EXPECT_FALSE(speech_->IsTyping());
  EXPECT_EQ(Shown(), "一二三四五六七八九十");
  EXPECT_EQ(Prompt(speech_)->color.a, 1);
  // The next line hides the prompt again; skipping lights it at once.
  manager_->AdvanceDialogue();
  // No frame has run since AdvanceDialogue, so the prompt must go dark within that call and not on
  // a later update.
  EXPECT_EQ(Prompt(speech_)->color.a, 0);
  Frame();
  speech_->SkipDialogue();
  // Skipping is checked without a frame in between as well: the prompt and the full text must both
  // be in place when SkipDialogue returns.
  EXPECT_EQ(Prompt(speech_)->color.a, 1);
  EXPECT_EQ(Shown(), "下一句");
}

TEST_F(ConversationTest, TheBubbleFitsItsLine) {
  Talk({T("短")});
  auto* rect = speech_->gameObject()->GetComponent<engine::RectTransform>();
  // A copy, because rect belongs to the same bubble that the long line resizes below; a reference
  // would compare the new size with itself.
  engine::Vec2 small = rect->size;
  // One character needs less room than the minimum, so the width is clamped to exactly minSize.x.
  EXPECT_EQ(small.x, speech_->minSize.x);
  // Closes the first conversation, so the second Talk starts from a closed bubble.
  PressAndSettle();
  Frame(20);
  Talk({T("这是一句很长很长的话，长到一行放不下，只好折成两行来说完。")});
  // A wrapped row may break a little short of the limit, hence 80 percent as the lower bound; the
  // upper bound is the text limit plus padding on both sides.
  EXPECT_GT(rect->size.x, speech_->maxTextWidth * 0.8f);
  EXPECT_LE(rect->size.x, speech_->maxTextWidth + 2 * speech_->padding.x);
  EXPECT_GT(rect->size.y, small.y);
}

TEST_F(ConversationTest, NameBoxShowsOnlyForNamedConversationsAndFollowsTheBubble) {
  Talk({T("一")});
  Frame(40);
  // Without a name the box stays inactive even after the bubble has fully faded in.
  EXPECT_FALSE(speech_->nameBox->gameObject()->activeSelf());
  PressAndSettle();
  Talk({T("二")}, nullptr, "Juno");
  Frame(5);  // halfway through the fade-in
  float bubbleAlpha = speech_->Bubble()->color.a;
  // These two bounds prove the sample was taken in mid-fade; at either end the ratio checks below
  // would say little.
  EXPECT_GT(bubbleAlpha, 0);
  EXPECT_LT(bubbleAlpha, 0.8f);
  // The bubble's full alpha is 0.8 while the name's is 1, so dividing by 0.8 puts both on one
  // scale: a bubble at 0.4 goes with a name at 0.5.
  EXPECT_NEAR(speech_->nameText->color.a, bubbleAlpha / 0.8f, 1e-4);
  EXPECT_NEAR(speech_->nameBox->color.a, bubbleAlpha / 0.8f, 1e-4);
  Frame(30);
  EXPECT_NEAR(speech_->nameText->color.a, 1, 1e-4);
  PressAndSettle();
  EXPECT_FALSE(speech_->nameBox->gameObject()->activeSelf());
  EXPECT_FALSE(speech_->nameText->gameObject()->activeSelf());
}

// The tail fades with the bubble and, however far aside the speaker stands, stays on the straight
// part of the bottom edge, mirrored toward the speaker.
class BubbleTail : public ConversationTest, public ::testing::WithParamInterface<float> {};

TEST_P(BubbleTail, FadesWithTheBubbleAndKeepsToTheStraightEdge) {
  const float speakerX = GetParam();
  // Made a child of the bubble, so the local positions checked below are measured from the
  // bubble's centre.
  auto* tailGo = engine::GameObject::Create("Tail", speech_->gameObject()->transform());
  tailGo->AddComponent<engine::RectTransform>()->size = {40, 32};
  speech_->tail = tailGo->AddComponent<engine::Image>();
  auto* speakerGo = engine::GameObject::Create("Juno");
  speakerGo->transform()->SetPosition({speakerX, 0, 0});
  // The bubble is asked for at x = 0, which leaves the sign of speakerX to decide the side the
  // tail goes to.
  manager_->StartDialogue({T("你好呀！")}, 0.01f, {0, 100, 0}, {}, speakerGo, "", "test");
  auto* rect = speech_->gameObject()->GetComponent<engine::RectTransform>();
  // Run on each frame of both fades; the trace text tells which of the two a failure belongs to.
  auto check = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FLOAT_EQ(speech_->tail->color.a, speech_->Bubble()->color.a);
    float x = tailGo->transform()->localPosition().x;
    // 20 is half the tail's width of 40, and 32 is kept free for the corner. A bubble 300 wide
    // gives 150 - 32 - 20 = 98, so the tail's outer edge at 118 stops 32 short of the bubble's
    // edge.
    float reach = rect->size.x / 2 - 32 - 20;  // clear of the rounded corners
    EXPECT_LE(std::fabs(x), reach + 1e-3f);
    EXPECT_FLOAT_EQ(x, speakerX > 0 ? reach : -reach);  // as near the speaker as it may go
    EXPECT_FLOAT_EQ(tailGo->transform()->localPosition().y, -rect->size.y / 2);
    // A speaker on the right needs a negative x scale, one on the left a positive one.
    EXPECT_EQ(tailGo->transform()->localScale().x<0, speakerX> 0);
  };
  // Guards the alpha comparison: a bubble that jumped straight to full alpha would also match its
  // tail, so at least one frame must land between 0.1 and 0.7.
  bool sawHalf = false;
  for (int i = 0; i < 30; ++i) {
    Frame();
    float a = speech_->Bubble()->color.a;
    sawHalf = sawHalf || (a > 0.1f && a < 0.7f);
    check("fading in");
  }
  EXPECT_TRUE(sawHalf);
  EXPECT_NEAR(speech_->tail->color.a, 0.8f, 1e-4);
  Press();  // the line is typed out: close
  for (int i = 0; i < 30; ++i) {
    // The state is checked before the next frame runs, so the last check still sees an active
    // bubble, and the loop ends as soon as the bubble switches itself off.
    if (!speech_->gameObject()->activeSelf()) break;
    check("fading out");
    Frame();
  }
  EXPECT_FALSE(speech_->gameObject()->activeSelf());
  EXPECT_NEAR(speech_->tail->color.a, 0, 1e-4);
}

// One speaker on each side, both far beyond the bubble's edge, so the tail must stop at its limit.
INSTANTIATE_TEST_SUITE_P(SpeakerFarAside, BubbleTail, ::testing::Values(-3000.0f, 3000.0f));

// A row gives the typing delay and what must follow from it: how many characters pass in silence
// between sounds, and where in the 22-character line the sounds fall.
struct TypingSoundCase {
  float delay;
  int silent;
  std::vector<int> soundOn;  // 1-based characters of the running count
};

class TypingSounds : public ConversationTest, public ::testing::WithParamInterface<TypingSoundCase> {};

TEST_P(TypingSounds, PlayEverySilentPlusOneCharacters) {
  const TypingSoundCase& c = GetParam();
  // The queue is found when the bubble wakes: make a fresh bubble carrying one.
  auto* go = engine::GameObject::Create("Typing", managerGo_->transform());
  // Inactive while it is put together, so the bubble can't wake before the queue exists; nothing
  // here switches the object on again before BeginDialogue.
  go->SetActive(false);
  go->AddComponent<engine::Image>();
  go->AddComponent<RiseAndFade>();
  AddSounds(go, {"type_1", "type_2"});
  auto* q = go->AddComponent<fennow::Audio::RandomAudioQueue>();
  q->soundsToQueue = {"type_1", "type_2"};
  auto* textGo = engine::GameObject::Create("Text", go->transform());
  textGo->AddComponent<engine::TextLabel>();
  auto* tw = textGo->AddComponent<engine::Typewriter>();
  auto* bubble = go->AddComponent<DialogueBubble>();
  bubble->delayToTyperStart = 0;
  std::vector<int> at;
  int printed = 0;
  tw->onCharacterPrinted.Subscribe([&](char32_t, int) { ++printed; });
  // Records how many characters had been printed when a sound played. The count must go up before
  // the bubble asks for its sound, or each entry would be one too low.
  q->OnAudioPlay.AddListener([&] { at.push_back(printed); });
  bubble->BeginDialogue("一二三四五六七八九十一二三四五六七八九十一二", c.delay, "");
  printed = 0;  // the clearing blank is not part of the line
  EXPECT_EQ(bubble->SilentCharacters(), c.silent);
  // About 3.3 s, enough for the slow case, where 22 characters at 0.1 s take 2.2 s.
  Frame(200);
  EXPECT_EQ(printed, 22);
  EXPECT_EQ(at, c.soundOn);
}

// With 6 silent characters the sounds fall on 7, 14 and 21, and the next would be 28, past the end
// of the line. With none silent, each of the 22 characters has its sound.
INSTANTIATE_TEST_SUITE_P(Delays, TypingSounds,
                         ::testing::Values(TypingSoundCase{0.01f, 6, {7, 14, 21}},
                                           TypingSoundCase{0.1f, 0, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                                     12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}}));

TEST_F(ConversationTest, BubbleScaleFollowsTheCameraWhenItWakes) {
  auto* camGo = engine::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  auto* cam = camGo->AddComponent<engine::Camera>();
  // Against a reference of 360 this is one half, and 0.5 * 1.5 gives the 0.75 expected below.
  cam->orthographicSize = 180;
  auto* go = engine::GameObject::Create("Scaled");
  go->SetActive(false);
  auto* textGo = engine::GameObject::Create("Text", go->transform());
  textGo->AddComponent<engine::TextLabel>();
  textGo->AddComponent<engine::Typewriter>();
  go->AddComponent<DialogueBubble>();
  // Waking is the moment the bubble reads the camera, so the camera has to be set up before this
  // line.
  go->SetActive(true);
  // Half the reference height, times 1.5 on phones.
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.75f);
  // Reading the camera again would now give 1.5, so an unchanged 0.75 shows the scale was taken
  // once.
  cam->orthographicSize = 360;
  Frame();
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 0.75f);  // not while it lives
}

TEST_F(ConversationTest, BubblesStayInsideTheScreenAtEitherAspect) {
  auto* camGo = engine::GameObject::Create("Main Camera");
  camGo->tag = "MainCamera";
  // A half height of 360 makes the view 720 high: x runs from -640 to 640 at width 1280 and from
  // -480 to 480 at width 960.
  camGo->AddComponent<engine::Camera>()->orthographicSize = 360;
  const std::string longLine = "这是一句很长很长的话，长到气泡要换好几行才能装得下，可它还是不能跑到屏幕外面去。";
  struct Case {
    int width;
    engine::Vec3 at;
    bool speech;
  };
  // The first four positions lie near, on or beyond an edge (420 is above the top at 360), so the
  // bubble has to be pushed inward; the last has room on all sides.
  for (const Case& c : {Case{1280, {630, 340, 0}, false}, Case{1280, {-640, -360, 0}, true},
                        Case{960, {470, 0, 0}, true}, Case{960, {-480, 420, 0}, false}, Case{1280, {0, 0, 0}, true}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x720 at " << c.at.x << "," << c.at.y);
    engine::Graphics::SetScreenSize(c.width, 720);
    if (c.speech) manager_->StartDialogue({T(longLine)}, 0.01f, c.at, {}, nullptr, "Otto", "long");
    else manager_->StartDescription("signpost", c.at, {});
    Frame(60);
    DialogueBubble* b = manager_->CurrentBubble();
    ASSERT_NE(b, nullptr);
    const engine::Rect view = engine::Camera::main()->VisibleWorldRect();
    // The rect's size is local, so half of it is multiplied by the world scale to find the edges:
    // 400 wide at scale 0.75 reaches 150 to either side.
    const engine::Vec3 p = b->transform()->position(), s = b->transform()->lossyScale();
    const engine::Vec2 size = b->gameObject()->GetComponent<engine::RectTransform>()->size;
    EXPECT_GE(p.x - size.x / 2 * s.x, view.x);
    EXPECT_LE(p.x + size.x / 2 * s.x, view.x + view.width);
    EXPECT_GE(p.y - size.y / 2 * s.y, view.y);
    EXPECT_LE(p.y + size.y / 2 * s.y, view.y + view.height);
    if (c.at.x == 0 && c.at.y == 0) {
      EXPECT_FLOAT_EQ(p.x, 0) << "a bubble with room is left where it was put";
    }
    // Two presses cover both states: if the line is still typing the first completes it and the
    // second closes, otherwise the first closes already.
    PressAndSettle(60);
    PressAndSettle(60);
    ASSERT_FALSE(manager_->IsOpen());
  }
  // The screen size is global, so it is put back for the tests that run afterwards.
  engine::Graphics::SetScreenSize(1280, 720);
}

TEST_F(ConversationTest, BookIconFadesInWhileTheNextSentenceTypes) {
  auto* iconGo = engine::GameObject::Create("BookIcon", managerGo_->transform());
  auto* book = iconGo->AddComponent<fennow::Dialogue::Objects::BookShowIcon>();
  auto* spriteGo = engine::GameObject::Create("Icon");
  auto* sprite = spriteGo->AddComponent<engine::SpriteRenderer>();
  sprite->color.a = 0;
  book->icon = sprite;
  book->descriptionBubble = description_->gameObject()->GetComponent<engine::RectTransform>();
  book->dy = 150;
  // Opens an ordinary description first; the StartDialogue below then replaces it while it is
  // still open.
  manager_->StartDescription("signpost", {0, 50, 0}, {});
  manager_->CurrentDialogue();
  Frame(40);
  // Swap in a longer description with the icon in the middle.
  manager_->StartDialogue({T("看那个按钮。"), Sentence("object", "BookIcon", ""), T("它会打开你的茶书。")}, 0.01f,
                          {0, 50, 0}, {}, nullptr, "");
  Frame(40);
  Press();
  // The line is short, so both states are accepted: still typing, or already complete.
  EXPECT_TRUE(speech_->IsTyping() || Shown() == "它会打开你的茶书。");
  // One press passed through the object sentence at index 1 and started the text after it, so the
  // icon doesn't hold the line back.
  EXPECT_EQ(manager_->CurrentDialogueIndex(), 2);
  // The lock lasts while the icon fades in, although the next line is already being typed.
  EXPECT_TRUE(manager_->ObjectIsLocking());
  EXPECT_EQ(manager_->ShownObject(), "BookIcon");
  Frame(40);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  EXPECT_FALSE(manager_->ObjectIsLocking());
  // Closing the conversation also hides the icon, which fades back to nothing.
  Press();
  Frame(40);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
}

TEST_F(ConversationTest, CyclerGivesIdsInTurnAndNothingWhenDisabled) {
  auto* go = engine::GameObject::Create("Passerby");
  // Kept inactive so that the cycler wakes with its ids set and the DialogueObject already beside
  // it.
  go->SetActive(false);
  auto* talk = go->AddComponent<fennow::Interaction::DialogueObject>();
  auto* cycler = go->AddComponent<fennow::Dialogue::DialogueCycler>();
  cycler->dialogueIds = {"a", "b", "c"};
  go->SetActive(true);
  std::vector<std::string> got;
  // Four calls on three ids, so the last one shows the wrap back to "a".
  for (int i = 0; i < 4; ++i) {
    cycler->CycleId();
    got.push_back(talk->DialogueID);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "c", "a"}));
  cycler->Enabled = false;
  // A disabled cycler leaves the id as it was, here the "a" from the fourth call.
  cycler->CycleId();
  EXPECT_EQ(talk->DialogueID, "a");
  // A shorter list keeps the index; it starts over rather than reading past the end.
  cycler->Enabled = true;
  // After four calls the index stands at 1, which is past the end of a list of one.
  cycler->ChangeIds({"x"});
  cycler->CycleId();
  EXPECT_EQ(talk->DialogueID, "x");
}

TEST_F(ConversationTest, ARandomStartCyclesOnceAtTheEndOfTheFirstFrame) {
  auto* go = engine::GameObject::Create("Passerby");
  go->SetActive(false);
  auto* look = go->AddComponent<fennow::Interaction::DescriptionObject>();
  auto* cycler = go->AddComponent<fennow::Dialogue::DialogueCycler>();
  cycler->dialogueIds = {"a", "b", "c"};
  cycler->StartRandom = true;
  go->SetActive(true);
  Frame();
  // The first character is read next, so an empty id has to stop the test here.
  ASSERT_FALSE(look->id.empty());
  // Turns the letter back into its index: "b" gives 1 and expects the cycler at 2, while "c" gives
  // 2 and expects it wrapped to 0.
  const int given = static_cast<int>(look->id[0] - 'a');
  EXPECT_EQ(cycler->currentIndex, (given + 1) % 3);
}

TEST_F(ConversationTest, CyclerReportsMissingPieces) {
  auto* go = engine::GameObject::Create("Lonely");
  // With neither an object to cycle nor ids to give, the call must come back with both problems
  // logged.
  go->AddComponent<fennow::Dialogue::DialogueCycler>()->CycleId();
  EXPECT_TRUE(log_.Contains("[DialogueCycler] Could not find an component to cycle."));
  EXPECT_TRUE(log_.Contains("[DialogueCycler] No ids have been added to the cycle list."));
}

}  // namespace
}  // namespace gametest
