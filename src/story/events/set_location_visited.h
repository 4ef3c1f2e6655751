#pragma once
// SetLocationVisited: in a scene that is a map location, marks that location visited as soon as
// the scene is created.

#include <string>

#include "engine/object/component.h"

namespace fennow::Events {

class SetLocationVisited : public engine::Component {
 public:
  static constexpr int VISITED_VALUE = 2;
  std::string locationName;

  void Awake() override;
};

}  // namespace fennow::Events
