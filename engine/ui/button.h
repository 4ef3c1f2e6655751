#pragma once
// Button: runs onClick when a pointer that went down on it comes up on it, while interactable.

#include "engine/scene/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  SceneEvent onClick;
  // Presses the button from code (keys, pads): onClick when interactable.
  void Press();
  void OnPointerClick(const PointerEventData&) override;
};

}  // namespace engine
