// Pop-up prompts: opening, wrapping navigation with the keys, the pointer taking over, confirm;
// and the two button-prompt animators.

#include <gtest/gtest.h>

#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/image.h"
#include "src/ui/button_prompt_animator.h"
#include "src/ui/pop_up_button.h"
#include "src/ui/pop_up_prompt.h"
#include "src/ui/sprite_button_prompt.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::UI::PopUpButton;
using fennow::UI::PopUpPrompt;

// A prompt with the buttons "Yes" and "No" is built for each test, opened, and driven by injected
// keys or by pointer calls made straight on a button. Keys move the prompt's selected index and
// the highlight, and confirm fires the highlighted button, whose OnClick adds its name to clicks_.
// Nothing fires while the prompt is closed, opening or fading out, so tests run past the fade
// before they expect clicks. The last test stands apart and checks the two sprite animators side
// by side.
class PromptTest : public GameTest {
 protected:
  PromptTest() {
    auto* go = engine::GameObject::Create("Prompt");
    // Inactive while it is put together, so that the prompt starts with its pictures and buttons
    // already in its lists; SetActive(true) below sets it going.
    go->SetActive(false);
    prompt_ = go->AddComponent<PopUpPrompt>();
    prompt_->fadeDuration = 0.2f;
    auto* panel = go->AddComponent<engine::SpriteRenderer>();
    prompt_->images = {panel};
    for (const char* name : {"Yes", "No"}) {
      auto* b = engine::GameObject::Create(name, go->transform());
      b->AddComponent<engine::SpriteRenderer>();
      engine::GameObject::Create("Label", b->transform())->AddComponent<engine::TextLabel>();
      // Added after the renderer and the label, so the button finds both in place.
      auto* button = b->AddComponent<PopUpButton>();
      button->tweenDuration = 0.05f;
      // The name is a string literal, so the captured pointer stays valid, and clicks_ stores its
      // own copy.
      button->OnClick.AddListener([this, name] { clicks_.push_back(name); });
      prompt_->buttons.push_back(button);
    }
    go->SetActive(true);
    Frame();
  }
  // No range check: i has to be 0 or 1 here.
  PopUpButton* B(int i) { return prompt_->buttons[static_cast<std::size_t>(i)].Get(); }
  // axisNegative counts only when axis is true: Tap("Move Horizontal", false, true) sends +1,
  // while Tap("confirm") presses a button. The input is held for one frame and released for one,
  // so each call is a new press.
  void Tap(const char* action, bool axisNegative = false, bool axis = false) {
    auto& a = engine::InputSystem::Get().actions();
    if (axis) a.InjectAxis(action, axisNegative ? -1.0f : 1.0f);
    else a.InjectAction(action, true);
    Frame();
    if (axis) a.InjectAxis(action, 0);
    else a.InjectAction(action, false);
    Frame();
  }
  void Open() {
    prompt_->FadeInAndSetFocused();
    // The fade takes 0.2 s, or 12 frames at 60 a second, so 20 leave room to spare.
    Frame(20);
  }

  PopUpPrompt* prompt_ = nullptr;
  std::vector<std::string> clicks_;
};

TEST_F(PromptTest, StartsInvisibleAndOpensWithTheFirstButtonHighlighted) {
  EXPECT_EQ(B(0)->Image()->color.a, 0);
  EXPECT_EQ(prompt_->images[0]->color.a, 0);
  prompt_->FadeInAndSetFocused();
  EXPECT_TRUE(prompt_->IsInFocus());
  EXPECT_TRUE(prompt_->IsOpening());
  // Two frames of the twelve, so the prompt is still opening when confirm arrives.
  Tap("confirm");  // during the opening fade: nothing
  EXPECT_TRUE(clicks_.empty());
  Frame(20);
  EXPECT_FALSE(prompt_->IsOpening());
  EXPECT_TRUE(B(0)->IsSelected());
  EXPECT_FLOAT_EQ(B(1)->Image()->color.a, 1);  // phones: buttons at full opacity
  EXPECT_FLOAT_EQ(prompt_->images[0]->color.a, 1);
  Tap("confirm");
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Yes"}));
}

// With two buttons a step either way lands on the other one, so the expected index runs 1, 0, 1,
// 0, 1, 0 from the start at 0. The steps do not begin from a fresh prompt; each goes on from where
// the last one ended.
TEST_F(PromptTest, NavigationWrapsBothWays) {
  Open();
  struct Step {
    const char* action;
    bool negative;
    int selected;
  };
  // Right and down step forward, left and up step back, wrapping at both ends.
  const Step steps[] = {{"Move Horizontal", false, 1}, {"Move Horizontal", false, 0}, {"Move Horizontal", true, 1},
                        {"Move Vertical", false, 0},   {"Move Vertical", true, 1},    {"Move Vertical", true, 0}};
  for (const Step& s : steps) {
    Tap(s.action, s.negative, true);
    EXPECT_EQ(prompt_->SelectedButton(), s.selected) << s.action << (s.negative ? " -" : " +");
    EXPECT_TRUE(B(s.selected)->IsSelected());
    // 1 - selected is the other of the two buttons, so a step must also clear the old highlight.
    EXPECT_FALSE(B(1 - s.selected)->IsSelected());
  }
  // The last step ends on 0, hence "Yes".
  Tap("confirm");
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Yes"}));
}

TEST_F(PromptTest, ThePointerTakesOverAndAPressFiresTheButtonUnderIt) {
  engine::PointerEventData e;
  // Called straight on the button and not through the router, so the prompt's own state has to
  // refuse it.
  B(1)->OnPointerDown(e);  // closed: nothing
  prompt_->FadeInAndSetFocused();
  B(1)->OnPointerDown(e);  // still opening: nothing
  EXPECT_TRUE(clicks_.empty());
  Frame(20);
  auto& input = engine::InputSystem::Get();
  input.InjectMouseMove({300, 200});
  // The movement only switches the mode; it hits no button and must not disturb the highlight.
  Frame();
  EXPECT_TRUE(prompt_->IsUsingMouse());
  EXPECT_TRUE(B(0)->IsSelected());  // the key highlight stays: Enter still confirms it
  Tap("confirm");
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Yes"}));
  // The router enters and presses the button under the finger in the same frame: the first
  // touch fires it, and it takes the highlight from the other.
  B(1)->OnPointerEnter(e);
  B(1)->OnPointerDown(e);
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Yes", "No"}));
  EXPECT_TRUE(B(1)->IsSelected());
  EXPECT_FALSE(B(0)->IsSelected());
  EXPECT_EQ(prompt_->SelectedButton(), 1);
  // Leaving clears the highlight, but the prompt still remembers index 1, which is why the next
  // confirm brings back "No" and not "Yes".
  B(1)->OnPointerExit(e);
  EXPECT_FALSE(B(1)->IsSelected());
  // Enter with nothing highlighted brings the highlight back; the next Enter fires it.
  Tap("confirm");
  EXPECT_EQ(clicks_.size(), 2u);
  EXPECT_TRUE(B(1)->IsSelected());
  EXPECT_FALSE(prompt_->IsUsingMouse());
  // Only the second of the two presses fires, which makes three clicks in all.
  Tap("confirm");
  EXPECT_EQ(clicks_, (std::vector<std::string>{"Yes", "No", "No"}));
}

// Whatever order the scene gives them, titles and labels draw above the prompt's pictures, and a
// button's hit box covers its whole plate (never less than the scene gave it).
TEST_F(PromptTest, LabelsDrawAbovePlatesAndTheWholePlateIsTheButton) {
  auto* go = engine::GameObject::Create("Pause");
  go->SetActive(false);
  auto* prompt = go->AddComponent<PopUpPrompt>();
  auto* box = engine::GameObject::Create("Box", go->transform())->AddComponent<engine::SpriteRenderer>();
  // The two pictures get 900 and 901, while the title and the label keep their default order. Both
  // texts must end up above 901, the higher of the two, and not just above the picture they belong
  // to.
  box->sortingOrder = 900;
  auto* title = engine::GameObject::Create("Title", go->transform())->AddComponent<engine::TextLabel>();
  auto* b = engine::GameObject::Create("Resume", go->transform());
  auto* plate = b->AddComponent<engine::SpriteRenderer>();
  plate->SetSpritePath("sprites/ui/prompt_button.svg");  // 200 x 64
  plate->sortingOrder = 901;
  auto* hit = b->AddComponent<engine::BoxCollider2D>();
  // Smaller than the 200 x 64 plate both ways, so width and height each have to grow.
  hit->size = {150, 56};
  auto* label = engine::GameObject::Create("Text", b->transform())->AddComponent<engine::TextLabel>();
  prompt->images = {box};
  prompt->texts = {title};
  // PopUpButton comes last, when the plate, the hit box and the label it has to adjust are there.
  prompt->buttons = {b->AddComponent<PopUpButton>()};
  go->SetActive(true);
  Frame();
  EXPECT_GT(title->sortingOrder, 901);
  EXPECT_GT(label->sortingOrder, 901);
  EXPECT_EQ(hit->size, engine::Vec2(200, 64));
  EXPECT_EQ(hit->offset, engine::Vec2(0, 0));
}

// The second button is selected first, so that the return to index 0 can be seen. It happens as
// closing starts, not when the fade ends, so a confirm during the fade finds nothing to fire.
TEST_F(PromptTest, ClosingLeavesNothingSelectedAndStartsOverAtTheFirstButton) {
  Open();
  Tap("Move Horizontal", false, true);
  ASSERT_EQ(prompt_->SelectedButton(), 1);
  prompt_->FadeOutAndUnfocus();
  EXPECT_FALSE(prompt_->IsInFocus());
  EXPECT_TRUE(prompt_->IsFadingOut());
  EXPECT_FALSE(B(0)->IsSelected());
  EXPECT_FALSE(B(1)->IsSelected());
  EXPECT_EQ(prompt_->SelectedButton(), 0);
  Tap("confirm");
  EXPECT_TRUE(clicks_.empty());
  Frame(20);
  EXPECT_FALSE(prompt_->IsFadingOut());
  EXPECT_FLOAT_EQ(prompt_->images[0]->color.a, 0);
  // Opening again must highlight the first button although the prompt was closed on the second.
  Open();
  EXPECT_TRUE(B(0)->IsSelected());
}

TEST_F(PromptTest, SpriteListsCycleEveryDelay) {
  std::vector<std::shared_ptr<engine::Sprite>> frames = {engine::SpriteCache::Load("sprites/ui/prompts/touch_0.svg"),
                                                         engine::SpriteCache::Load("sprites/ui/prompts/touch_1.svg"),
                                                         engine::SpriteCache::Load("sprites/ui/prompts/key_0.svg")};
  auto* go = engine::GameObject::Create("Tap");
  go->AddComponent<engine::SpriteRenderer>();
  auto* cycle = go->AddComponent<fennow::UI::SpriteButtonPrompt>();
  cycle->sprites = frames;
  cycle->delay = 0.2f;
  auto* uiGo = engine::GameObject::Create("Key");
  // Inactive until its frames and delay are set, because its loop starts when the object is
  // enabled.
  uiGo->SetActive(false);
  uiGo->AddComponent<engine::Image>();
  auto* anim = uiGo->AddComponent<fennow::UI::ButtonPromptAnimator>();
  anim->promptAnimation = frames;
  anim->delay = 0.2f;
  uiGo->SetActive(true);
  Frame();
  std::vector<int> seen, seenUi;
  // The index is read before each wait, after 0, 12, 24, 36 and 48 frames, which gives 0, 1, 2 and
  // then 0, 1 after the wrap. The wait after the fifth reading moves both on once more, so the
  // animator stands at 2 when the loop ends.
  for (int i = 0; i < 5; ++i) {
    seen.push_back(cycle->CurrentSprite());
    seenUi.push_back(anim->CurrentImage());
    Frame(12);  // 0.2 s at 60 frames a second
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0, 1}));
  EXPECT_EQ(seenUi, (std::vector<int>{0, 1, 2, 0, 1}));
  ASSERT_EQ(anim->CurrentImage(), 2);
  // The image must hold the very sprite from the list, as the shared pointers are compared and not
  // the pictures.
  EXPECT_EQ(uiGo->GetComponent<engine::Image>()->sprite, frames[2]);
  // Disabling stops the loop; enabling goes on from the current frame.
  uiGo->SetActive(false);
  // 30 frames are two and a half delays: a loop still running would have gone from 2 through 0 to
  // 1.
  Frame(30);
  uiGo->SetActive(true);
  EXPECT_EQ(anim->CurrentImage(), 2);
  // A full delay after enabling the index moves on, and from 2, the last of three, it wraps to 0.
  Frame(12);
  EXPECT_EQ(anim->CurrentImage(), 0);
}

}  // namespace
}  // namespace gametest
