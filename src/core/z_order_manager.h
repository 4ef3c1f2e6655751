#pragma once
// Objects lower on the screen draw in front: every frame the listed sprites get drawing orders
// 0, -1, -2, ... from the lowest up.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::GameManagement {

class ZOrderManager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> zOrderable;
  int sorting = 0;

  void Update() override;
};

}  // namespace fennow::GameManagement
