#pragma once
// HidePanel: a button target that hides its own panel.

#include "engine/object/component.h"

namespace fennow::NimbSDK {

class HidePanel : public engine::Component {
 public:
  void DeActive();
};

}  // namespace fennow::NimbSDK
