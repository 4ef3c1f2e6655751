#include "src/ui/pop_up_prompt.h"

#include <algorithm>
#include <string>

#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/global_flags.h"
#include "src/ui/input_mode_text.h"
#include "src/ui/pop_up_button.h"

namespace fennow::UI {
namespace {

engine::Vec3 PointerPosition() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input) return {};
  engine::Vec2 p = input->PointerPosition();
  return {p.x, p.y, 0};
}

}  // namespace

PopUpButton* PopUpPrompt::button(int index) const {
  if (index < 0 || index >= static_cast<int>(buttons.size())) return nullptr;
  return buttons[static_cast<std::size_t>(index)].Get();
}

void PopUpPrompt::Start() {
  if (engine::InputSystem* input = engine::InputSystem::TryGet()) player = input->actions().GetPlayer(0);
  lastMousePosition = PointerPosition();
  for (const auto& ref : images)
    if (engine::SpriteRenderer* s = ref.Get()) s->color.a = 0;
  for (const auto& ref : texts)
    if (engine::TextLabel* t = ref.Get()) t->color.a = 0;
  for (const auto& ref : buttons)
    if (PopUpButton* b = ref.Get()) b->Hide();
  LiftLabels();
}

// Every title and button label draws above every picture of the prompt, whatever order the
// scene gave them: a label under its own plate cannot be read.
void PopUpPrompt::LiftLabels() {
  int top = 0;
  std::string layer;
  auto consider = [&](const engine::SpriteRenderer* s) {
    if (!s) return;
    if (layer.empty() || s->sortingOrder > top) top = s->sortingOrder;
    if (layer.empty()) layer = s->sortingLayer;
  };
  for (const auto& ref : images) consider(ref.Get());
  for (const auto& ref : buttons)
    if (PopUpButton* b = ref.Get()) consider(b->Image());
  if (layer.empty()) return;
  auto lift = [&](engine::TextLabel* t) {
    if (!t) return;
    t->sortingLayer = layer;
    t->sortingOrder = std::max(t->sortingOrder, top + 1);
  };
  for (const auto& ref : texts) lift(ref.Get());
  for (const auto& ref : buttons)
    if (PopUpButton* b = ref.Get()) lift(b->Text());
}

void PopUpPrompt::FadeInAndSetFocused() { StartRoutine(fadeInAndSetFocused()); }

engine::Routine PopUpPrompt::fadeInAndSetFocused() {
  const float buttonAlpha = GameManagement::GlobalFlags::IS_MOBILE() ? 1.0f : 0.5f;
  for (const auto& ref : images)
    if (engine::SpriteRenderer* s = ref.Get()) engine::Tweens::Fade(s, 1, fadeDuration).SetEase(fadeEase);
  for (const auto& ref : texts)
    if (engine::TextLabel* t = ref.Get()) engine::Tweens::Fade(t, 1, fadeDuration).SetEase(fadeEase);
  for (const auto& ref : buttons)
    if (PopUpButton* b = ref.Get()) b->FadeTo(buttonAlpha, fadeDuration, fadeEase);
  isInFocus = true;
  openingPrompt = true;
  co_await engine::WaitForSeconds(fadeDuration);
  openingPrompt = false;
  // The first button takes the highlight for the keys, a pad and the mouse alike (so Enter can
  // answer at once); a finger needs none.
  if (CurrentPromptMode() != PromptMode::Touch && !isFadingOut)
    if (PopUpButton* b = button(selectedButton)) b->SetSelected();
}

void PopUpPrompt::fadeOut(int unselectCount) {
  isInFocus = false;
  for (const auto& ref : images)
    if (engine::SpriteRenderer* s = ref.Get()) engine::Tweens::Fade(s, 0, fadeDuration);
  for (const auto& ref : texts)
    if (engine::TextLabel* t = ref.Get()) engine::Tweens::Fade(t, 0, fadeDuration);
  for (const auto& ref : buttons)
    if (PopUpButton* b = ref.Get()) b->FadeTo(0, fadeDuration, fadeEase);
  for (int i = 0; i < unselectCount; ++i)
    if (PopUpButton* b = button(i)) b->Unselect();
  selectedButton = 0;
  StartRoutine([](PopUpPrompt* self) -> engine::Routine {
    self->isFadingOut = true;
    co_await engine::WaitForSeconds(self->fadeDuration);
    self->isFadingOut = false;
  }(this));
}

void PopUpPrompt::FadeOutAndUnfocus() { fadeOut(2); }
void PopUpPrompt::HintFadeOutAndUnfocus() { fadeOut(1); }

int PopUpPrompt::navigation() const {
  if (!player) return 0;
  if (player->GetNegativeButtonDown("Move Horizontal") || player->GetPositiveButtonDown("Move Vertical")) return -1;
  if (player->GetPositiveButtonDown("Move Horizontal")) return 1;
  if (player->GetNegativeButtonDown("Move Vertical")) return 1;
  return 0;
}

void PopUpPrompt::Update() {
  const int nav = navigation();
  const engine::Vec3 pointer = PointerPosition();
  // Pointer or keys: whichever moved last drives the prompt. The highlight stays where it is
  // when the pointer moves, so Enter still confirms it; the pointer moves it by touching a button.
  const float dx = pointer.x - lastMousePosition.x, dy = pointer.y - lastMousePosition.y;
  if (!isUsingMouse && dx * dx + dy * dy >= 1e-10f) {
    isUsingMouse = true;
    lastMousePosition = pointer;
  } else if (nav != 0) {
    isUsingMouse = false;
    lastMousePosition = pointer;
    if (isInFocus && !openingPrompt)
      if (PopUpButton* b = button(selectedButton)) b->SetSelected();
  }

  if (!isInFocus || openingPrompt) return;
  const int count = static_cast<int>(buttons.size());
  if (!isUsingMouse && nav != 0 && count > 0) {
    if (PopUpButton* b = button(selectedButton)) b->Unselect();
    selectedButton += nav;
    if (selectedButton < 0) selectedButton = count - 1;
    if (selectedButton >= count) selectedButton = 0;
    if (PopUpButton* b = button(selectedButton)) b->SetSelected();
  }
  // The keys' confirm fires the highlighted button; with none highlighted (the pointer left it)
  // it brings the highlight back first. Pointer presses reach the buttons themselves.
  if (!player || !player->GetButtonDown("confirm")) return;
  // Collected first: a click may close this prompt or open another.
  std::vector<PopUpButton*> chosen;
  for (const auto& ref : buttons)
    if (PopUpButton* b = ref.Get(); b && b->IsSelected()) chosen.push_back(b);
  if (chosen.empty()) {
    isUsingMouse = false;
    if (PopUpButton* b = button(selectedButton)) b->SetSelected();
    return;
  }
  for (PopUpButton* b : chosen) b->OnClick.Invoke();
}

void PopUpPrompt::PointerEntered(PopUpButton* pressed) {
  if (!isInFocus) return;
  for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
    PopUpButton* b = button(i);
    if (b == pressed) selectedButton = i;
    else if (b && b->IsSelected()) b->Unselect();
  }
  if (pressed && !pressed->IsSelected()) pressed->SetSelected();
}

void PopUpPrompt::PointerPressed(PopUpButton* pressed) {
  if (!isInFocus || openingPrompt || !pressed) return;
  isUsingMouse = true;
  PointerEntered(pressed);
  pressed->OnClick.Invoke();
}

}  // namespace fennow::UI
