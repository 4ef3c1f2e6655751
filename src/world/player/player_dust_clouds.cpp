/*
 * An endless routine waits a random time, then asks TrySpawn for a cloud that matches the hero's
 * current direction. Movement and animator are looked up once in Start, and without either of them
 * no cloud appears.
 */
#include "src/world/player/player_dust_clouds.h"

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/instantiate.h"
#include "src/world/player/player_animator.h"
#include "src/world/player/player_movement.h"

namespace fennow::Player {

void PlayerDustClouds::Start() {
  playerMovement = gameObject()->GetComponent<PlayerMovement>();
  playerAnimator = gameObject()->GetComponent<PlayerAnimator>();
  // The component is passed as a parameter because a coroutine keeps its parameters, while a
  // capture would die with the temporary lambda.
  StartRoutine([](PlayerDustClouds* self) -> engine::Routine {
    for (;;) {
      co_await engine::WaitForSeconds(engine::Random::Range(self->minimumTimeToDust, self->maximumTimeToDust));
      self->TrySpawn();
    }
  }(this));
}

engine::GameObject* PlayerDustClouds::TrySpawn() {
  if (!playerMovement || !playerAnimator) return nullptr;
  engine::Vec2 v = playerMovement->MovementVector();
  // The direction outlives the input while he glides, so clouds continue until his speed is zero.
  // Being pressed still against a wall also stops them.
  if ((v.x == 0 && v.y == 0) || !playerMovement->CanAnimateMovement()) return nullptr;
  AnimationDirection dir = playerAnimator->GetAnimationDirection(PlayerAnimator::GetMovementAngle(v));
  // Both diagonals share the vertical cloud.
  engine::GameObject* templ =
      dir == AnimationDirection::Horizontal ? horizontalDustCloud.Get() : verticalDustCloud.Get();
  if (!templ) return nullptr;
  engine::Vec3 at = transform()->position();
  at.y += spawnDY;
  engine::GameObject* cloud = engine::Instantiate(templ, at, 0.0f);
  if (!cloud) return nullptr;
  cloud->SetActive(true);
  // The puff grows and fades in its own frames; once they have played it is gone, so clouds do
  // not pile up while he walks.
  engine::Destroy(cloud, cloudLifetime);
  auto* cloudSprite = cloud->GetComponent<engine::SpriteRenderer>();
  auto* heroSprite = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (cloudSprite && heroSprite) {
    bool inFront =
        dir == AnimationDirection::Up || dir == AnimationDirection::DiagonalUp || dir == AnimationDirection::Horizontal;
    // With the hero at order 10, the cloud gets 11 when he walks up, diagonally up or sideways,
    // and 9 otherwise.
    cloudSprite->sortingOrder = heroSprite->sortingOrder + (inFront ? 1 : -1);
  }
  return cloud;
}

}  // namespace fennow::Player
