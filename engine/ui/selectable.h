#pragma once
// Selectable: the common part of buttons, toggles and sliders. It follows the pointer hooks
// (enter, exit, down, up) into a state and tints its target graphic with the state's colour.
// It is interactable only when its own flag is on and every CanvasGroup above it is interactable.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {

class Graphic;

class Selectable : public Component {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Ref<Graphic> targetGraphic;  // defaults to the Graphic on this object
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  State state() const;
  bool hovered() const { return hoverCount_ > 0; }
  bool pressed() const { return pressCount_ > 0; }

  void Awake() override;
  void LateUpdate() override;
  void OnPointerEnter(const PointerEventData&) override;
  void OnPointerExit(const PointerEventData&) override;
  void OnPointerDown(const PointerEventData&) override;
  void OnPointerUp(const PointerEventData&) override;
  void OnDisable() override;

 private:
  int hoverCount_ = 0;  // pointers over it (several fingers may be)
  int pressCount_ = 0;
};

}  // namespace engine
