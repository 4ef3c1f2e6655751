#pragma once
// An inspected object: Confirm shows its one-off description in the description bubble.

#include <string>

#include "engine/object/handle.h"
#include "src/world/interaction/interactable.h"

namespace fennow::Interaction {

class DescriptionObject : public Interactable {
 public:
  // Scene fields.
  std::string id;
  engine::Ref<engine::GameObject> bubbleAnchorPoint;

  void SetId(const std::string& newId) { id = newId; }
  void onInteraction() override;
};

}  // namespace fennow::Interaction
