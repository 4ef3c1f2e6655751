/*
 * Records which gear sits on a mounting point; the game object's address keys the hint blink,
 * which is stopped when a gear takes the point.
 */
#include "src/minigames/gears/gear_point.h"

#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "src/minigames/gears/gear_behaviour.h"

namespace fennow::Minigames::Gears {

const void* GearPoint::BlinkKey() const { return static_cast<const void*>(gameObject()); }

void GearPoint::TakeSpace(GearBehaviour* gear) {
  engine::Tweens::KillByTarget(BlinkKey());
  owner = gear;
  taken = true;
}

void GearPoint::ReleaseSpace() {
  owner.Reset();
  taken = false;
}

}  // namespace fennow::Minigames::Gears
