#pragma once
// ModalComponentBase: one selectable row of a menu window (button, check box, option list,
// slider). Hover selects it, a press fires it while its window is open; the window moves the
// selection with the keys.

#include "engine/object/component.h"
#include "engine/scene/scene_event.h"

namespace fennow::UI {

class ModalAnimationTools;
class ModalWindowBase;

class ModalComponentBase : public engine::Component {
 public:
  bool IsSelected = false;
  engine::SceneEvent OnTrigger;
  bool enableSound = true;
  ModalAnimationTools* animationTools = nullptr;
  engine::GameObject* audioSourceHandler = nullptr;  // the object whose named-clip player sounds
  ModalWindowBase* parent = nullptr;

  virtual void SetSelected();
  virtual void Unselect();
  virtual void Show();
  virtual void FadeOut();
  virtual void Hide();
  virtual void SetIsSelectedFalse() { IsSelected = false; }

  // Raises OnTrigger (the click sound is one of its listeners when enableSound is set).
  void Trigger();
  // Whether a pointer press may fire the row: its window is open (a row without a window always).
  bool TakesPointer() const;

  void Awake() override;
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerExit(const engine::PointerEventData&) override;
  void OnPointerDown(const engine::PointerEventData&) override;

 protected:
  void FindParts();
  bool partsFound = false;
};

}  // namespace fennow::UI
