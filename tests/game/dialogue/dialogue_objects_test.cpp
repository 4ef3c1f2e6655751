// Dialogue objects shown by "object" sentences: the travel question, the curtain scenes, the
// letter, the new-tea page, and the objects that end a scene.

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "src/dialogue/objects/custom_transition_fade.h"
#include "src/dialogue/objects/event_tea_book.h"
#include "src/dialogue/objects/go_to_grandma_confirmation.h"
#include "src/dialogue/objects/show_letter.h"
#include "src/dialogue/objects/sitting_fennow_event.h"
#include "src/teabook/entry_handler.h"
#include "src/ui/do_fadeable.h"
#include "src/ui/pop_up_button.h"
#include "src/ui/pop_up_prompt.h"
#include "src/ui/vertical_fade_in_tween.h"
#include "tests/game/dialogue/conversation_fixture.h"

namespace gametest {
namespace {

using namespace fennow::Dialogue::Objects;

// Adds a way to hang dialogue objects under the manager, where "object" sentences look for them by
// name.
class DialogueObjectsTest : public ConversationTest {
 protected:
  // The object is active from the start, so T wakes as soon as it is added. Where components need
  // one another at waking, the tests build the object by hand and keep it inactive until it is
  // complete.
  template <typename T>
  T* Child(const std::string& name) {
    auto* go = engine::GameObject::Create(name, managerGo_->transform());
    return go->AddComponent<T>();
  }
};

TEST_F(DialogueObjectsTest, TravelQuestionOpensAPromptAndNotYetGoesOn) {
  auto* go = engine::GameObject::Create("GoToGrandma", managerGo_->transform());
  go->SetActive(false);
  auto* prompt = go->AddComponent<fennow::UI::PopUpPrompt>();
  prompt->fadeDuration = 0.1f;
  auto* question = go->AddComponent<GoToGrandmaConfirmation>();
  // The prompt and the question wake together here, after both have been added.
  go->SetActive(true);
  Talk({T("要去奶奶家吗？"), Sentence("object", "GoToGrandma", ""), T("那下次再去吧。")});
  Frame(40);
  Press();
  EXPECT_TRUE(prompt->IsInFocus());
  // The press opened the prompt and locked the conversation; it stays locked until the question is
  // answered.
  EXPECT_TRUE(manager_->ObjectIsLocking());
  // Closes the prompt and frees the lock within the call. The next line then appears without
  // another press, as the frames below show.
  question->HidePrompt();  // the "not yet" button
  EXPECT_FALSE(prompt->IsInFocus());
  EXPECT_FALSE(manager_->ObjectIsLocking());
  Frame(40);
  EXPECT_EQ(Shown(), "那下次再去吧。");
}

TEST_F(DialogueObjectsTest, SittingDownHappensBehindTheCurtainAndTheTalkGoesOn) {
  // The curtain lives under the game manager's CrossFade.
  auto* gm = fennow::GameManagement::GameManager::Instance();
  // The event has to find this curtain through the game manager, so the parents and the names are
  // part of the set-up.
  auto* cross = engine::GameObject::Create("CrossFade", gm->transform());
  auto* curtain = engine::GameObject::Create("Curtain", cross->transform())->AddComponent<engine::CanvasGroup>();
  curtain->alpha = 0;
  auto* heroSprite = hero_->AddComponent<engine::SpriteRenderer>();
  auto* sit = Child<SittingFennowEvent>("SittingFennow");
  // 0.2 s is 12 frames, so the steps of 14 frames below land just past each stage.
  sit->fadeDuration = 0.2f;
  auto* seated = sit->gameObject()->AddComponent<engine::SpriteRenderer>();
  // Hidden at first: the seated picture takes the place of the hero's sprite while the curtain
  // covers the change.
  seated->SetEnabled(false);
  Talk({T("坐下歇歇吧。"), Sentence("object", "SittingFennow", ""), T("茶来啦。")});
  Frame(40);
  Press();
  Frame(14);  // the curtain is down
  EXPECT_NEAR(curtain->alpha, 1, 1e-3);
  EXPECT_TRUE(seated->enabled());
  EXPECT_FALSE(heroSprite->enabled());
  EXPECT_TRUE(manager_->ObjectIsLocking());
  Frame(14);  // fadeDuration later: the curtain lifts and the next line is typed
  EXPECT_FALSE(manager_->ObjectIsLocking());
  Frame(30);
  EXPECT_NEAR(curtain->alpha, 0, 1e-3);
  // The line came up on its own; no Confirm was pressed after the one that called the object.
  EXPECT_EQ(Shown(), "茶来啦。");
}

TEST_F(DialogueObjectsTest, ObjectsThatEndTheSceneRefuseToHideWithoutStickingTheTalk) {
  auto* fade = Child<CustomTransitionFade>("WhiteFade");
  // A scene that doesn't exist, so the test can go on after the fade has been called for.
  fade->scene = "NoSuchSceneForTheFade";
  Talk({T("一"), Sentence("object", "WhiteFade", ""), T("二")});
  Frame(40);
  Press();
  EXPECT_TRUE(manager_->ObjectIsLocking());
  // Frees the lock by hand so that the next press gets as far as hiding the object.
  manager_->ReleaseObjectLock();
  PressAndSettle();
  EXPECT_TRUE(log_.Contains("CustomTransitionFade.onHide is not implemented."));
  // The refused hide used up the press before this one, so a second press is needed to reach the
  // next line.
  PressAndSettle();
  EXPECT_EQ(Shown(), "二");
}

TEST_F(DialogueObjectsTest, LetterTextFollowsThePaper) {
  auto* go = engine::GameObject::Create("Letter", managerGo_->transform());
  go->SetActive(false);
  auto* paper = go->AddComponent<engine::SpriteRenderer>();
  paper->color.a = 0;
  paper->sortingOrder = 60;
  go->AddComponent<fennow::DOFadeable>();
  auto* tween = go->AddComponent<fennow::Tools::Tweens::VerticalFadeInTween>();
  // 0.3 s is 18 frames: 8 frames after the press the fade is under way, and 20 more take it past
  // the end.
  tween->tweenDuration = 0.3f;
  tween->tweenOpacity = 1;
  auto* text = engine::GameObject::Create("Words", go->transform())->AddComponent<engine::TextLabel>();
  text->text = "亲爱的芬诺";
  text->color.a = 0;
  go->AddComponent<ShowLetter>();
  go->SetActive(true);
  // The paper is at 60, so the words go one above it. This is set on waking, before any frame has
  // run.
  EXPECT_EQ(text->sortingOrder, 61) << "the words are written on the paper, not hidden under it";
  Talk({T("有你的信。"), Sentence("object", "Letter", "")});
  Frame(40);
  Press();
  Frame(8);
  EXPECT_GT(paper->color.a, 0);
  EXPECT_LT(paper->color.a, 1);
  // Compared in mid-fade, where words with a fade of their own would drift away from the paper.
  EXPECT_FLOAT_EQ(text->color.a, paper->color.a);
  Frame(20);
  EXPECT_FALSE(manager_->ObjectIsLocking());
  EXPECT_FLOAT_EQ(text->color.a, 1);
  Press();
  Frame(30);
  // Hiding takes the words out again together with the paper.
  EXPECT_FLOAT_EQ(text->color.a, 0);
}

TEST_F(DialogueObjectsTest, TheDreamTeaPageShowsItsPicturesButNoWords) {
  auto* go = engine::GameObject::Create("TeaPage_dream_tea", managerGo_->transform());
  go->SetActive(false);
  go->AddComponent<engine::SpriteRenderer>();
  auto* handler = go->AddComponent<fennow::TeaBook::EntryHandler>();
  auto* title = engine::GameObject::Create("Title", go->transform())->AddComponent<engine::TextLabel>();
  // The label is connected, so an empty title at the end means nothing was written, not that there
  // was nowhere to write it.
  handler->title = title;
  go->AddComponent<fennow::DOFadeable>();
  go->AddComponent<fennow::Tools::Tweens::VerticalFadeInTween>();
  auto* pageGo = engine::GameObject::Create("NewPage", go->transform());
  auto* page = pageGo->AddComponent<engine::SpriteRenderer>();
  // The coloured picture goes to a child of the page, while the line drawing goes to the page
  // itself.
  auto* colour = engine::GameObject::Create("Colour", pageGo->transform())->AddComponent<engine::SpriteRenderer>();
  auto* tea = go->AddComponent<fennow::Dialogue::EventTeaBook>();
  tea->newPage = page;
  tea->entry.Id = "dream_tea";
  tea->entry.PageLineart = "teabook/page_dream_tea_line.svg";
  tea->entry.PageColor = "teabook/page_dream_tea_color.svg";
  go->SetActive(true);
  Frame();
  // The entry's paths are relative; "sprites/" is put in front when they are given to the
  // renderers.
  EXPECT_EQ(page->spritePath(), "sprites/teabook/page_dream_tea_line.svg");
  EXPECT_EQ(colour->spritePath(), "sprites/teabook/page_dream_tea_color.svg");
  EXPECT_TRUE(title->text.empty());
}

}  // namespace
}  // namespace gametest
