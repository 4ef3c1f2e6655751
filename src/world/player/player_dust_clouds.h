#pragma once
// PlayerDustClouds: puffs a small dust cloud at the hero's feet now and then while he walks.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace fennow::Player {

class PlayerMovement;
class PlayerAnimator;

class PlayerDustClouds : public engine::Component {
 public:
  float spawnDY = 12;
  engine::Ref<engine::GameObject> verticalDustCloud;
  engine::Ref<engine::GameObject> horizontalDustCloud;
  float minimumTimeToDust = 0.25f;
  float maximumTimeToDust = 0.45f;
  float cloudLifetime = 0.3f;  // seconds until a spawned cloud is removed

  // One check: copies a cloud when the hero is walking. The routine calls it after each wait.
  engine::GameObject* TrySpawn();

  void Start() override;

 private:
  PlayerMovement* playerMovement = nullptr;
  PlayerAnimator* playerAnimator = nullptr;
};

}  // namespace fennow::Player
