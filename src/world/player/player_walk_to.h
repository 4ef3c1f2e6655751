#pragma once
// PlayerWalkTo: sits on a character and walks the hero to a spot beside it before a talk.
// Stand-in until the hero's movement lands: a straight walk at `speed` to the destination.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"

namespace fennow::Player {

class PlayerWalkTo : public engine::Component {
 public:
  bool isInBezierScene = false;
  engine::Vec2 RelativeDestination{0, 0};
  float bezierDestination = 0;
  float speed = 100;
  bool flipOnWalkEnd = false;

  engine::WaitHandle WalkTo() {
    engine::WaitHandle done;
    engine::GameObject* fennow = engine::World::Get().Find("Fennow");
    if (!fennow) {
      done.Complete();
      return done;
    }
    engine::Vec3 here = transform()->position();
    engine::Vec3 to = isInBezierScene ? engine::Vec3(bezierDestination, fennow->transform()->position().y,
                                                     fennow->transform()->position().z)
                                      : engine::Vec3(here.x + RelativeDestination.x, here.y + RelativeDestination.y, here.z);
    bool flip = flipOnWalkEnd;
    engine::Ref<engine::GameObject> hero(fennow);
    engine::Tweens::Move(fennow->transform(), to, speed > 0 ? speed : 100)
        .SetSpeedBased()
        .SetLink(fennow)
        .OnKill([done, hero, flip]() mutable {
          done.Complete();
          if (engine::GameObject* h = hero.Get())
            if (auto* r = h->GetComponent<engine::SpriteRenderer>()) r->flipX = flip;
        });
    return done;
  }
};

}  // namespace fennow::Player
