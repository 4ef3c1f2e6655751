#pragma once
// The coffee cart minigame: customers arrive along the free paths with pauses that shorten as
// the day goes on, the hero serves them, and once the last one has walked out the music fades,
// the fanfare plays and the hero goes back to the world. On phones the on-screen controls show
// the joystick only while the minigame runs, however it is left.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/scene/object_template.h"

namespace engine {
class AudioSource;
class BezierPath;
}  // namespace engine

namespace fennow::Minigames::CoffeeCart {

class CoffeeMinigamePlayerController;

class CoffeeCartMinigameManager : public engine::Component {
 public:
  // Scene fields.
  std::string flagName;
  int flagValue = 1;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
  std::vector<engine::Ref<engine::BezierPath>> splines;
  std::vector<engine::ObjectTemplate> spawnableCustomers;
  int customerSpawnCooldown = 8;
  float customerStartingX = 0;
  float customerStartingY = -180;
  engine::Ref<CoffeeMinigamePlayerController> player;
  int totalCustomers = 10;

  int successfulCustomers = 0;
  int spawnedCustomers = 0;
  std::vector<bool> splinesAvailability;
  bool minigameCompleted = false;
  engine::AudioSource* minigameCompleteFanfare = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void IncreaseCount(int splineIndex);

  // Seconds to wait after a spawn, in whole seconds: the full cooldown for the first third of
  // the customers, two thirds of it for the second, a third for the rest.
  static int SpawnPause(int spawned, int total, int cooldown);
  // A free path chosen at random and marked taken; -1 when every path is taken.
  int randomSpline();
  void spawnCustomer();

 private:
  engine::Routine FirstCustomer();
  engine::Routine SpawnCustomersSequence(int seconds);
  engine::Routine setFlagAndGoToScene();
  void ReleaseControls();
  bool controlsForced = false;
};

}  // namespace fennow::Minigames::CoffeeCart
