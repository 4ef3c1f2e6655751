#pragma once
// A point of the stall's grid: free, or owned by the piece that covers it.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class GameObject;
}

namespace fennow::Minigames::Stall {

class StallSpaceController : public engine::Component {
 public:
  engine::Ref<engine::GameObject> spaceOwner;

  void Awake() override;

  engine::GameObject* ReturnOwner() const { return spaceOwner.Get(); }
  void SetOwner(engine::GameObject* owner) { spaceOwner = owner; }
  void ReleaseOwner() { spaceOwner.Reset(); }
};

// Marks the stall's frame: a piece that overlaps it cannot be placed.
class StallBorder : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace fennow::Minigames::Stall
