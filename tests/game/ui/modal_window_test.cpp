// Menu windows: key navigation with wrap, opening and closing flags, pointer hand-over, rows.

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/text/text_label.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/slider.h"
#include "src/game.h"
#include "src/ui/modal_animation_tools.h"
#include "src/ui/modal_check_box_component.h"
#include "src/ui/modal_component_base.h"
#include "src/ui/modal_horizontal_list_arrow.h"
#include "src/ui/modal_horizontal_list_component.h"
#include "src/ui/modal_slider_component.h"
#include "src/ui/modal_window_base.h"
#include "src/ui/ui_input_manager.h"
#include "tests/engine/engine_fixture.h"

namespace {

using namespace fennow::UI;

// A window with three rows is built for each test and driven by injected keys or by pointer calls
// made straight on a row. An axis or action is read during Frame(), the window then moves
// selectedComponent or fires a row, and the row's OnTrigger adds its index to triggered. Input
// counts only between the end of the opening fade and the start of closing, so most tests call
// Open() first. Whether a touch screen is present changes how rows select and confirm, so the
// tests that need one set it before opening.
class ModalWindowTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    fennow::RegisterGameTypes();
    inputGo = engine::GameObject::Create("UIInput");
    input = inputGo->AddComponent<UIInputManager>();
    windowGo = engine::GameObject::Create("Window");
    tools = windowGo->AddComponent<ModalAnimationTools>();
    tools->tweenDuration = 0.2f;
    window = windowGo->AddComponent<ModalWindowBase>();
    for (int i = 0; i < 3; ++i) {
      // The parent is given at creation, since a row looks for its window as soon as the component
      // is added; RowWithoutWindowWarns sees the warning without running a frame.
      auto* rowGo = engine::GameObject::Create("Row" + std::to_string(i), windowGo->transform());
      rowGo->AddComponent<ModalAnimationTools>();
      auto* row = rowGo->AddComponent<ModalComponentBase>();
      // The index is captured by value, as the loop variable is gone by the time a row fires.
      row->OnTrigger.AddListener([this, i] { triggered.push_back(i); });
      // The place in modalComponents is the number that selectedComponent counts by, so it has to
      // match the index each listener records.
      window->modalComponents.push_back(row);
      rows.push_back(row);
    }
    Frame();
  }
  // One frame with the axis held and one with it back at 0, so that two calls in a row are two
  // presses and not one long one.
  void PressVertical(float v) {
    engine().input().InjectAxis("Move Vertical", v);
    Frame();
    engine().input().InjectAxis("Move Vertical", 0);
    Frame();
  }
  void Open() {
    window->FadeInAndSetFocused();
    Frame(20);  // past the 0.2 s opening fade
  }

  engine::GameObject* inputGo = nullptr;
  engine::GameObject* windowGo = nullptr;
  UIInputManager* input = nullptr;
  ModalAnimationTools* tools = nullptr;
  ModalWindowBase* window = nullptr;
  // The same rows in the same order as the window's modalComponents, kept so that tests can reach
  // them by index.
  std::vector<ModalComponentBase*> rows;
  std::vector<int> triggered;
};

// With three rows the steps are 0 - 1, which wraps to 2, then 2 + 1, which wraps to 0, then 0 + 1
// = 1.
TEST_F(ModalWindowTest, VerticalKeysStepForwardAndWrapAtBothEnds) {
  Open();
  ASSERT_EQ(window->selectedComponent, 0);
  PressVertical(-1);  // negative direction from row 0 wraps to the last row
  EXPECT_EQ(window->selectedComponent, 2);
  PressVertical(1);  // positive direction from the last row wraps to row 0
  EXPECT_EQ(window->selectedComponent, 0);
  PressVertical(1);
  EXPECT_EQ(window->selectedComponent, 1);
}

TEST_F(ModalWindowTest, OpeningAndClosingFlagsFollowTheFades) {
  // Called directly and not through Open(), which would run past the fade that is being looked at.
  window->FadeInAndSetFocused();
  EXPECT_TRUE(window->IsInFocus);
  EXPECT_TRUE(window->openingPrompt);
  PressVertical(1);  // ignored while the opening fade runs
  EXPECT_EQ(window->selectedComponent, 0);
  Frame(20);
  EXPECT_FALSE(window->openingPrompt);
  window->FadeOutAndUnfocus();
  // Focus is lost at once, while IsFadingOut stays true until the fade has finished.
  EXPECT_FALSE(window->IsInFocus);
  EXPECT_TRUE(window->IsFadingOut);
  Frame(20);
  EXPECT_FALSE(window->IsFadingOut);
}

TEST_F(ModalWindowTest, OnMobileConfirmFiresNothingButATouchFiresTheRowOfAnOpenWindowOnly) {
  // Set before the window opens, because opening would otherwise select row 0.
  engine().input().SetTouchScreenPresent(true);
  rows[1]->OnPointerDown(engine::PointerEventData{});  // closed: its rows are only transparent
  EXPECT_TRUE(triggered.empty());
  Open();
  for (auto* r : rows) EXPECT_FALSE(r->IsSelected);  // rows never hold a selection on mobile
  // The window is open and past its fade here, so nothing but the touch mode can be what keeps
  // confirm from firing.
  engine().input().InjectAction("confirm", true);
  Frame();
  engine().input().InjectAction("confirm", false);
  Frame();
  EXPECT_TRUE(triggered.empty());
  rows[1]->OnPointerDown(engine::PointerEventData{});
  EXPECT_EQ(triggered, std::vector<int>{1});
  window->FadeOutAndUnfocus();
  rows[1]->OnPointerDown(engine::PointerEventData{});  // closing: no more input
  EXPECT_EQ(triggered, std::vector<int>{1});
}

// Without a touch screen the keys select rows (so a keyboard can work the window and leave it):
// it opens on row 0, confirm fires the selected row, a step down moves the selection.
TEST_F(ModalWindowTest, WithKeysTheRowsSelectAndConfirmFiresTheSelectedOne) {
  Open();
  EXPECT_TRUE(rows[0]->IsSelected);
  engine().input().InjectAction("confirm", true);
  Frame();
  engine().input().InjectAction("confirm", false);
  Frame();
  EXPECT_EQ(triggered, std::vector<int>{0});
  PressVertical(1);
  EXPECT_FALSE(rows[0]->IsSelected);
  EXPECT_TRUE(rows[1]->IsSelected);
}

TEST_F(ModalWindowTest, PointerMoveHandsTheMenusToThePointerAndAKeyHandsThemBack) {
  // Keeps each notification in order. PressVertical runs two frames, yet one entry is expected for
  // each switch, so the event fires on a change and not on every frame. The window stays closed:
  // the switch does not depend on it.
  std::vector<bool> changes;
  input->OnInputTypeChange.Subscribe([&](bool m) { changes.push_back(m); });
  engine().input().InjectMouseMove({300, 200});
  Frame();
  EXPECT_TRUE(input->IsUsingMouse);
  PressVertical(1);
  EXPECT_FALSE(input->IsUsingMouse);
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ModalWindowTest, ClosedWindowRowsAreHiddenAndShownRowsAreOpaqueOnMobile) {
  engine().input().SetTouchScreenPresent(true);
  auto* label = rows[0]->gameObject()->AddComponent<engine::TextLabel>();
  // The label was added after the row was built, so it is put in the list by hand for Hide() and
  // the fades to reach it.
  rows[0]->animationTools->texts.push_back(label);
  rows[0]->Hide();
  EXPECT_EQ(label->color.a, 0);
  Open();
  EXPECT_FLOAT_EQ(label->color.a, 1.0f);
  rows[0]->Unselect();  // a touch leaving the row keeps it at its shown alpha
  // Long enough for a fade begun by Unselect() to show in the alpha.
  Frame(20);
  EXPECT_FLOAT_EQ(label->color.a, 1.0f);
}

TEST_F(ModalWindowTest, RowWithoutWindowWarns) {
  auto* lone = engine::GameObject::Create("LoneRow");
  lone->AddComponent<ModalComponentBase>();
  EXPECT_TRUE(log_.Contains("[ModalComponentBase] Could not obtain parent modal window for LoneRow"));
}

// The list is a child of the window but not in its modalComponents, so what its arrows do here
// follows from the window it sits under and not from key navigation.
TEST_F(ModalWindowTest, HorizontalListSelectsWrapsAndFollowsItsArrows) {
  auto* listGo = engine::GameObject::Create("List", windowGo->transform());
  auto* list = listGo->AddComponent<ModalHorizontalListComponent>();
  list->options = {"a", "b", "c"};
  auto* arrowsGo = engine::GameObject::Create("Arrows", listGo->transform());
  // The arrow sits two levels below the list, so FindList() has to search upwards past the
  // "Arrows" object.
  auto* leftGo = engine::GameObject::Create("Left", arrowsGo->transform());
  auto* left = leftGo->AddComponent<ModalHorizontalListArrow>();
  left->arrow = ModalHorizontalListArrow::ArrowType::Left;
  list->arrows.push_back(leftGo->AddComponent<engine::TextLabel>());
  Frame();
  ASSERT_EQ(left->FindList(), list);
  // The arrows never show on a closed window, and a press there does nothing.
  EXPECT_FALSE(leftGo->activeSelf());
  left->OnPointerDown(engine::PointerEventData{});
  // Had the press counted, a step left from 0 would have wrapped to 2.
  EXPECT_EQ(list->currentOption, 0);
  Open();
  EXPECT_TRUE(leftGo->activeSelf());  // a touch screen: always, while open

  // "c" is index 2, the next option wraps to 0, and the left arrow wraps back from 0 to 2.
  list->SetSelectedOption("c");
  EXPECT_EQ(list->currentOption, 2);
  list->SetNextOption();
  EXPECT_EQ(list->GetSelectedOption(), "a");
  left->OnPointerDown(engine::PointerEventData{});
  EXPECT_EQ(list->GetSelectedOption(), "c");
  list->SetSelectedOption("zz");
  EXPECT_EQ(list->currentOption, 0);
  EXPECT_TRUE(log_.Contains("Given option does not exist in list of valid options. Setting to first option."));
  // With a single option a step back from 0 wraps onto 0 again, so the index stays valid.
  list->OverwriteOptionList({"x"});
  list->SetPreviousOption();
  EXPECT_EQ(list->GetSelectedOption(), "x");
  window->FadeOutAndUnfocus();
  // A single frame is enough: the arrows go when closing starts and do not wait for the fade.
  Frame();
  EXPECT_FALSE(leftGo->activeSelf());
}

// A step is 0.05: from 0.9 the first two presses reach 0.95 and 1.0, and the other two must leave
// it there. One step back then gives 0.95, which shows that the extra presses were not stored up.
TEST_F(ModalWindowTest, SliderStepsWithTheHorizontalAxisAndStopsAtItsMaximum) {
  auto* sGo = engine::GameObject::Create("Slider", windowGo->transform());
  auto* ui = sGo->AddComponent<engine::Slider>();
  // The row goes on the same object as the engine slider and after it; SetSliderValue() and the
  // steps act on that slider.
  auto* row = sGo->AddComponent<ModalSliderComponent>();
  Frame();
  row->SetSliderValue(0.9f);
  row->IsSelected = true;  // as a key-driven selection leaves it
  for (int i = 0; i < 4; ++i) {
    engine().input().InjectAxis("Move Horizontal", 1);
    Frame();
    engine().input().InjectAxis("Move Horizontal", 0);
    Frame();
  }
  EXPECT_FLOAT_EQ(ui->value(), 1.0f);
  engine().input().InjectAxis("Move Horizontal", -1);
  Frame();
  EXPECT_NEAR(row->SliderValue(), 0.95f, 1e-5);
}

TEST_F(ModalWindowTest, CheckBoxTriggerFlipsItsValue) {
  auto* cGo = engine::GameObject::Create("Check", windowGo->transform());
  auto* box = cGo->AddComponent<ModalCheckBoxComponent>();
  // Trigger() only raises the event and the listener does the flipping. If both flipped the value,
  // it would be back at false after the first call.
  box->OnTrigger.AddListener([box] { box->ToggleCheckbox(); });
  box->Trigger();
  EXPECT_TRUE(box->CheckboxValue());
  box->Trigger();
  EXPECT_FALSE(box->CheckboxValue());
}

}  // namespace
