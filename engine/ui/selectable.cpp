/*
 * Turns pointer hooks into a tint. The hooks only change two counters; state() derives the state
 * from them and from interactability on demand, and LateUpdate writes the matching colour to the
 * target graphic each frame. Colour changes therefore need no notification.
 */
#include "engine/ui/selectable.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Starts at this object, so its own CanvasGroup counts too. A group with ignoreParentGroups
  // still applies its own flag before it ends the walk.
  for (const Transform* t = transform(); t; t = t->parent()) {
    auto* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (g && g->enabled()) {
      if (!g->interactable) return false;
      if (g->ignoreParentGroups) break;
    }
  }
  return true;
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  if (pressCount_ > 0) return State::Pressed;
  if (hoverCount_ > 0) return State::Highlighted;
  return State::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  switch (state()) {
    case State::Normal: g->stateTint = normalColor; break;
    case State::Highlighted: g->stateTint = highlightedColor; break;
    case State::Pressed: g->stateTint = pressedColor; break;
    case State::Disabled: g->stateTint = disabledColor; break;
  }
}

void Selectable::OnPointerEnter(const PointerEventData&) { ++hoverCount_; }
void Selectable::OnPointerExit(const PointerEventData&) {
  if (hoverCount_ > 0) --hoverCount_;
}
void Selectable::OnPointerDown(const PointerEventData&) { ++pressCount_; }
void Selectable::OnPointerUp(const PointerEventData&) {
  if (pressCount_ > 0) --pressCount_;
}
void Selectable::OnDisable() {
  // Pointers may still be over or pressing here; the guards in exit and up keep their late events
  // from taking the counts below zero.
  hoverCount_ = 0;
  pressCount_ = 0;
}

}  // namespace engine
