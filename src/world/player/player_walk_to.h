#pragma once
// PlayerWalkTo: sits on a character or object the hero walks up to, and walks him to a fixed
// spot before a conversation starts. The walk is a tween; the returned handle completes when he
// has arrived.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace fennow::Player {

class PlayerWalkTo : public engine::Component {
 public:
  bool isInBezierScene = false;
  engine::Vec2 RelativeDestination{};
  float bezierDestination = 0;  // world x, in spline scenes
  float speed = 100;            // world units per second
  bool flipOnWalkEnd = false;   // true: he faces left at the end

  // Starts the walk; callers switch movement off first.
  engine::WaitHandle WalkTo();
  // Editor helpers: record the hero's spot as the destination, or put him on it.
  void SetPositionFromFennow();
  void MoveFennowToDestination();

  engine::Vec2 MovementVector() const { return movementVector; }

  void Start() override;

 private:
  engine::GameObject* FindFennow();
  void FlipAtEndOfFrame(engine::GameObject* hero);

  engine::Ref<engine::GameObject> fennow;
  engine::Vec2 movementVector{};
};

}  // namespace fennow::Player
