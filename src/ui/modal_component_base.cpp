#include "src/ui/modal_component_base.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "src/core/global_flags.h"
#include "src/ui/input_mode_text.h"
#include "src/ui/modal_animation_tools.h"
#include "src/ui/modal_window_base.h"
#include "src/ui/named_call.h"

namespace fennow::UI {

using GameManagement::GlobalFlags;

void ModalComponentBase::FindParts() {
  if (partsFound) return;
  partsFound = true;
  animationTools = gameObject()->GetComponent<ModalAnimationTools>();
  if (enableSound) {
    audioSourceHandler = gameObject();
    OnTrigger.AddListener([this] { PlayNamedSound(audioSourceHandler, "click"); });
  }
  engine::Transform* up = transform()->parent();
  if (up) parent = up->gameObject()->GetComponent<ModalWindowBase>();
  if (!parent && up && up->parent()) parent = up->parent()->gameObject()->GetComponent<ModalWindowBase>();
  if (!parent)
    engine::Log::Warning("[ModalComponentBase] Could not obtain parent modal window for " + gameObject()->name);
}

void ModalComponentBase::Awake() { FindParts(); }

void ModalComponentBase::SetSelected() {
  // A finger needs no selection; keys and a pad do (without one they could not leave the window).
  if (GlobalFlags::IS_MOBILE() && CurrentPromptMode() == PromptMode::Touch) return;
  if (animationTools) {
    animationTools->FadeToValue(1);
    animationTools->ScaleAll({0, 0, 0});
  }
  IsSelected = true;
  if (enableSound) PlayNamedSound(audioSourceHandler, "hover");
}

void ModalComponentBase::Unselect() {
  if (animationTools) {
    // On mobile the resting alpha is full opacity (as Show gives it), so a touch that leaves a
    // row does not leave it dimmed.
    animationTools->FadeToValue(GlobalFlags::IS_MOBILE() ? 1.0f : ModalAnimationTools::kDefaultOpacity);
    animationTools->ResetScale();
  }
  IsSelected = false;
}

void ModalComponentBase::Show() {
  if (animationTools)
    animationTools->FadeToValue(GlobalFlags::IS_MOBILE() ? 1.0f : ModalAnimationTools::kDefaultOpacity);
}

void ModalComponentBase::FadeOut() {
  if (animationTools) animationTools->FadeToValue(0);
}

void ModalComponentBase::Hide() {
  if (animationTools) animationTools->HideAll();
}

void ModalComponentBase::Trigger() { OnTrigger.Invoke(); }

void ModalComponentBase::OnPointerEnter(const engine::PointerEventData&) {
  if (parent && parent->IsInFocus) SetSelected();
}
void ModalComponentBase::OnPointerExit(const engine::PointerEventData&) {
  if (parent && parent->IsInFocus) Unselect();
}
// A window that is not open takes no pointer input: its rows are still in place (only
// transparent), and a stray touch there must not apply or toggle anything.
bool ModalComponentBase::TakesPointer() const { return !parent || parent->IsInFocus; }

void ModalComponentBase::OnPointerDown(const engine::PointerEventData&) {
  if (TakesPointer()) Trigger();
}

}  // namespace fennow::UI
