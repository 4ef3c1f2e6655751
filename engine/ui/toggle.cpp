/*
 * Flips a flag on click while interactable and activates or deactivates the graphic object to
 * match.
 */
#include "engine/ui/toggle.h"

#include "engine/object/game_object.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (isOn == on) {
    // isOn is public, so the graphic may lag behind it.
    Refresh();
    return;
  }
  isOn = on;
  Refresh();
  if (notify) onValueChanged.Raise(isOn);
}

void Toggle::Refresh() {
  if (GameObject* g = graphic.Get()) g->SetActive(isOn);
}

void Toggle::Start() { Refresh(); }

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

}  // namespace engine
