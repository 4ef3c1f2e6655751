#pragma once
// A leaf pile that rustles when anything walks into it.

#include <string>

#include "engine/object/component.h"

namespace fennow::Background {

class VFXLeaves : public engine::Component {
 public:
  std::string animatorTrigger = "stepped_on";

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace fennow::Background
