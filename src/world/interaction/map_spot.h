#pragma once
// A map post: Confirm opens the world map.

#include "src/world/interaction/interactable.h"

namespace fennow::Interaction {

class MapSpot : public Interactable {
 public:
  void onInteraction() override;
};

}  // namespace fennow::Interaction
