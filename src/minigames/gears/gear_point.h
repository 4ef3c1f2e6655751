#pragma once
// A mounting point on the gears board: free, or owned by one gear.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::Minigames::Gears {

class GearBehaviour;

class GearPoint : public engine::Component {
 public:
  engine::Ref<GearBehaviour> owner;
  bool taken = false;

  GearBehaviour* spaceOwner() const { return owner.Get(); }
  bool isTaken() const { return taken; }

  // Stops a hint blinking on this point, then belongs to the gear.
  void TakeSpace(GearBehaviour* gear);
  void ReleaseSpace();
  // The key of the hint blink's tween on this point.
  const void* BlinkKey() const;
};

}  // namespace fennow::Minigames::Gears
