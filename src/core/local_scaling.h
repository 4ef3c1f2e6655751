#pragma once
// Depth by size: objects shrink as they walk up the screen, from bottomScale at bottomY to
// topScale at topY.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::GameManagement {

class LocalScaling : public engine::Component {
 public:
  float topY = 0;
  float bottomY = 0;
  float bottomScale = 1;
  float topScale = 1;
  std::vector<engine::Ref<engine::GameObject>> objectsToScale;

  // The scale at a world height.
  float ScaleAt(float y) const;
  void Update() override;
};

}  // namespace fennow::GameManagement
