/*
 * Runs a window's opening and closing and routes key input to its rows. Opening shows the rows and
 * takes focus, but Update ignores keys until openingPrompt clears after the fade time; closing
 * drops focus at once and clears IsFadingOut later. selectedComponent is the row the keys are on,
 * while confirm fires rows by their own IsSelected flag, which hovering also sets.
 */
#include "src/ui/modal_window_base.h"

#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "src/ui/modal_animation_tools.h"
#include "src/ui/modal_component_base.h"
#include "src/ui/ui_input_manager.h"

namespace fennow::UI {

namespace {
bool PointerInUse() {
  UIInputManager* m = UIInputManager::Instance();
  return m && m->IsUsingMouse;
}
}  // namespace

ModalComponentBase* ModalWindowBase::Row(int i) const {
  // Callers rely on null here for an empty window or an index left over from a longer row list.
  if (i < 0 || i >= static_cast<int>(modalComponents.size())) return nullptr;
  return modalComponents[static_cast<std::size_t>(i)].Get();
}

// Without animation tools there is no fade to wait for, so the opening and closing waits last 0
// seconds.
float ModalWindowBase::Duration() const { return animationTools ? animationTools->GetTweenDuration() : 0.0f; }

void ModalWindowBase::Start() {
  animationTools = gameObject()->GetComponent<ModalAnimationTools>();
  if (animationTools) animationTools->HideAll();
  for (const auto& r : modalComponents)
    if (r) r->Hide();
  if (UIInputManager* m = UIInputManager::Instance()) {
    subscribed = true;
    inputTypeListener = m->OnInputTypeChange.Subscribe([this](bool usingMouse) {
      if (!IsInFocus) return;
      ModalComponentBase* row = Row(selectedComponent);
      if (!row) return;
      // Changing to the mouse drops the keys' highlight. selectedComponent is kept, so changing
      // back highlights the same row.
      if (usingMouse) row->Unselect();
      else row->SetSelected();
    });
  }
}

void ModalWindowBase::OnDestroy() {
  if (subscribed)
    if (UIInputManager* m = UIInputManager::Instance()) m->OnInputTypeChange.Unsubscribe(inputTypeListener);
}

void ModalWindowBase::FadeInAndSetFocused() { StartRoutine(fadeInAndSetFocused()); }

engine::Routine ModalWindowBase::fadeInAndSetFocused() {
  if (animationTools) animationTools->FadeToValue(ModalAnimationTools::kDefaultOpacity);
  for (const auto& r : modalComponents)
    if (r) r->Show();
  selectedComponent = 0;
  // Focus is set before the wait, so rows already accept pointer presses during the fade;
  // openingPrompt holds back only what Update handles.
  IsInFocus = true;
  openingPrompt = true;
  co_await engine::WaitForSeconds(Duration());
  openingPrompt = false;
  // With the pointer in use no row is preselected; hovering does that.
  if (!PointerInUse())
    if (ModalComponentBase* row = Row(0)) row->SetSelected();
}

void ModalWindowBase::FadeOutAndUnfocus() {
  // Cleared before the Unselect below, because an option list reads it there and hides its arrows.
  IsInFocus = false;
  IsFadingOut = true;
  // Unselect has to precede FadeOut: it starts a fade to the resting opacity, which FadeOut then
  // replaces with a fade to 0. In the reverse order the row would stay visible.
  if (ModalComponentBase* row = Row(selectedComponent)) row->Unselect();
  for (const auto& r : modalComponents)
    if (r) r->FadeOut();
  if (animationTools) animationTools->FadeToValue(0);
  StartRoutine(waitFadeOut(Duration()));
}

engine::Routine ModalWindowBase::waitFadeOut(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  IsFadingOut = false;
}

void ModalWindowBase::Update() {
  if (!IsInFocus || openingPrompt) return;
  UIInputManager* input = UIInputManager::Instance();
  if (!input) return;
  const int count = static_cast<int>(modalComponents.size());
  int reading = input->GetVerticalAxis();
  if (!input->IsUsingMouse && reading != 0 && count > 0) {
    // The old row is released before the index moves, or its highlight would remain. With 4 rows,
    // moving 1 on from row 3 gives 4, which wraps to 0.
    if (ModalComponentBase* row = Row(selectedComponent)) row->Unselect();
    selectedComponent += reading;
    if (selectedComponent < 0) selectedComponent = count - 1;
    else if (selectedComponent >= count) selectedComponent = 0;
    if (ModalComponentBase* row = Row(selectedComponent)) row->SetSelected();
  }
  if (input->GetConfirmButtonDown()) {
    // Copy: a row's action may change the window's rows.
    std::vector<engine::Ref<ModalComponentBase>> rows = modalComponents;
    for (const auto& r : rows)
      if (r && r->IsSelected) r->Trigger();
  }
}

}  // namespace fennow::UI
