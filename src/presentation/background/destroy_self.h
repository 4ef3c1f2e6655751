#pragma once
// Lets an animation event remove the object it plays on.

#include "engine/object/component.h"

namespace fennow::Background {

class DestroySelf : public engine::Component {
 public:
  void DestroyThisObject();
};

}  // namespace fennow::Background
