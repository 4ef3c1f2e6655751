#pragma once
// Toggle: a check box. A click flips isOn; the graphic (a check mark) shows while on.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Drawable;

class Toggle : public Selectable {
 public:
  bool isOn = false;
  Ref<GameObject> graphic;  // shown while on
  Event<bool> onValueChanged;

  // Sets the value; raises onValueChanged when it changes and notify is true.
  void SetIsOn(bool on, bool notify = true);
  void Start() override;
  void OnPointerClick(const PointerEventData&) override;

 private:
  void Refresh();
};

}  // namespace engine
