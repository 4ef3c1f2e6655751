/*
 * Walks the hero to a spot by tweening his transform directly, feeding his animator on each tween
 * update in place of the usual physics step. WalkTo works out target, direction and duration once
 * at the start, so later changes to the fields do not bend a walk under way. The facing is settled
 * after arrival, in a small routine of its own.
 */
#include "src/world/player/player_walk_to.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/world/player/player_animator.h"
#include "src/world/player/player_controller.h"

namespace fennow::Player {
namespace {
void SetFlip(engine::GameObject* hero, bool flipped) {
  if (!hero) return;
  if (auto* sr = hero->GetComponent<engine::SpriteRenderer>()) sr->flipX = flipped;
}
}  // namespace

void PlayerWalkTo::Start() { fennow = engine::World::Get().Find("Fennow"); }

// Looks him up again whenever the stored handle is empty, so a hero who appeared after Start is
// still found.
engine::GameObject* PlayerWalkTo::FindFennow() {
  if (engine::GameObject* hero = fennow.Get()) return hero;
  fennow = engine::World::Get().Find("Fennow");
  return fennow.Get();
}

// Waiting for the end of the frame puts this flip after the one made by the walk's last update.
// The flag is copied now, and the handle lets a hero destroyed in the meantime be skipped.
void PlayerWalkTo::FlipAtEndOfFrame(engine::GameObject* hero) {
  engine::Ref<engine::GameObject> ref = hero;
  bool flip = flipOnWalkEnd;
  StartRoutine([](engine::Ref<engine::GameObject> who, bool flipped) -> engine::Routine {
    co_await engine::EndOfFrame();
    SetFlip(who.Get(), flipped);
  }(ref, flip));
}

engine::WaitHandle PlayerWalkTo::WalkTo() {
  engine::WaitHandle done;
  engine::GameObject* hero = FindFennow();
  if (!hero) {
    engine::Log::Warning("[PlayerWalkTo] Could not find Fennow game object.");
    done.Complete();
    return done;
  }
  engine::Transform* ht = hero->transform();
  engine::Vec3 from = ht->position();
  engine::Vec3 to = from;
  float distance = 0;
  if (isInBezierScene) {
    movementVector = bezierDestination < from.x ? engine::Vec2(-1, 0) : engine::Vec2(1, 0);
    to.x = bezierDestination;
    distance = std::fabs(to.x - from.x);
  } else {
    engine::Vec3 here = transform()->position();
    // Depth comes from this object, so a z difference counts towards the length: an offset of (3,
    // 0, 4) gives length 5, direction (0.6, 0) and 0.05 seconds at speed 100.
    to = engine::Vec3(here.x + RelativeDestination.x, here.y + RelativeDestination.y, here.z);
    engine::Vec3 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    movementVector = length > 0.00001f ? engine::Vec2(d.x / length, d.y / length) : engine::Vec2{};
    distance = length;
  }

  float walkSpeed = speed > 0 ? speed : 100.0f;
  // Already there: no tween is needed, but the waiter is still released and the final facing still
  // applied.
  if (distance <= 0.00001f) {
    ht->SetPosition(to);
    done.Complete();
    FlipAtEndOfFrame(hero);
    return done;
  }
  engine::Vec2 mv = movementVector;
  engine::TweenHandle tween = isInBezierScene ? engine::Tweens::MoveX(ht, to.x, distance / walkSpeed)
                                              : engine::Tweens::Move(ht, to, distance / walkSpeed);
  engine::Ref<engine::GameObject> heroRef = hero;
  engine::Ref<PlayerWalkTo> self = this;
  // Both endings complete the handle, otherwise a conversation waiting on a killed walk would
  // never continue.
  tween.SetEase(engine::Ease::Linear)
      .SetLink(hero)
      .OnUpdate([mv] {
        PlayerController* pc = PlayerController::Instance();
        if (!pc || !pc->PlayerAnimator()) return;
        pc->PlayerAnimator()->updateAnimator(true, mv, false);
        pc->PlayerAnimator()->handleHorizontalFlip(mv.x);
      })
      .OnComplete([self, done, heroRef]() mutable {
        // The handle completes even if this component is gone; only the flip depends on it.
        done.Complete();
        if (PlayerWalkTo* me = self.Get()) me->FlipAtEndOfFrame(heroRef.Get());
      })
      .OnKill([done]() mutable { done.Complete(); });
  return done;
}

void PlayerWalkTo::SetPositionFromFennow() {
  engine::GameObject* hero = engine::World::Get().Find("Fennow");
  if (!hero) {
    engine::Log::Warning("[PlayerWalkTo] Could not find Fennow game object.");
    return;
  }
  engine::Vec3 h = hero->transform()->position();
  engine::Vec3 me = transform()->position();
  if (isInBezierScene) bezierDestination = h.x - me.x;
  else RelativeDestination = {h.x - me.x, h.y - me.y};
}

// Places him at once, with no tween, so the facing can be set directly.
void PlayerWalkTo::MoveFennowToDestination() {
  engine::GameObject* hero = engine::World::Get().Find("Fennow");
  if (!hero) {
    engine::Log::Warning("[PlayerWalkTo] Could not find Fennow game object.");
    return;
  }
  engine::Vec3 me = transform()->position();
  hero->transform()->SetPosition({me.x + RelativeDestination.x, me.y + RelativeDestination.y, me.z});
  SetFlip(hero, flipOnWalkEnd);
}

}  // namespace fennow::Player
