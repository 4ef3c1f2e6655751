#pragma once
// CanvasGroup: fades and switches off a whole subtree of user interface at once.
// alpha multiplies into every drawable below; interactable false makes buttons, toggles and
// sliders below ignore the pointer; blocksRaycasts false makes the subtree invisible to pointers.

#include "engine/object/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  // When true, groups above this one are not taken into account.
  bool ignoreParentGroups = false;
};

}  // namespace engine
