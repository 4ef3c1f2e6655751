/*
 * Sends customers in one after another over a pool of paths and returns to the world when all have
 * left. spawnCustomer takes a path, makes a customer and starts SpawnCustomersSequence, which
 * waits and calls spawnCustomer again, so a single chain drives the arrivals. A departing customer
 * calls IncreaseCount, which frees its path and, at the last one, starts the closing routine.
 * Update keeps the customers' sprites in front of or behind the hero.
 */
#include "src/minigames/coffee_cart/coffee_cart_minigame_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/path/bezier_path.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "src/core/game_manager.h"
#include "src/core/global_flags.h"
#include "src/core/input_manager.h"
#include "src/minigames/coffee_cart/coffee_customer.h"
#include "src/minigames/coffee_cart/coffee_minigame_player_controller.h"
#include "src/minigames/common/minigame_completion.h"
#include "src/minigames/common/minigame_input.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames::CoffeeCart {

void CoffeeCartMinigameManager::Awake() {
  minigameCompleteFanfare = gameObject()->GetComponent<engine::AudioSource>();
  if (minigameCompleteFanfare) minigameCompleteFanfare->volume = MinigameWorld::MusicVolume();
  splinesAvailability.assign(splines.size(), true);
  if (GameManagement::GlobalFlags::IS_MOBILE())
    if (GameManagement::InputManager* input = MinigameInput::Service()) {
      input->ForceMobileCanvasToShow(true);
      // Remembered so that ReleaseControls undoes only an override made here.
      controlsForced = true;
    }
}

void CoffeeCartMinigameManager::Start() {
  // Repeats the setup only if the number of paths has changed since Awake, because both lists
  // share their indexes.
  if (splinesAvailability.size() != splines.size()) splinesAvailability.assign(splines.size(), true);
  StartRoutine(FirstCustomer());
}

// Given up, quit to the menu or won: the controls are the world's again.
void CoffeeCartMinigameManager::OnDestroy() { ReleaseControls(); }

void CoffeeCartMinigameManager::ReleaseControls() {
  // Both the closing routine and OnDestroy come through here; the flag makes the second call do
  // nothing.
  if (!controlsForced) return;
  controlsForced = false;
  if (GameManagement::InputManager* input = MinigameInput::Service()) input->ResetMobileCanvasOverride();
}

engine::Routine CoffeeCartMinigameManager::FirstCustomer() {
  co_await engine::WaitForSeconds(2.0f);
  spawnCustomer();
}

int CoffeeCartMinigameManager::SpawnPause(int spawned, int total, int cooldown) {
  // Whole-number division sets the steps. With 10 customers and a cooldown of 8, the pause is 8
  // seconds for counts 0 to 2, 5 for 3 to 5, and 2 from 6 on.
  if (spawned < total / 3) return cooldown;
  if (spawned < (2 * total) / 3) return (2 * cooldown) / 3;
  return cooldown / 3;
}

int CoffeeCartMinigameManager::randomSpline() {
  std::vector<int> free;
  for (std::size_t i = 0; i < splinesAvailability.size(); ++i)
    if (splinesAvailability[i]) free.push_back(static_cast<int>(i));
  if (free.empty()) return -1;
  int pick = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  // Marked at once, so the path is not drawn again until IncreaseCount or a failed spawn gives it
  // back.
  splinesAvailability[static_cast<std::size_t>(pick)] = false;
  return pick;
}

void CoffeeCartMinigameManager::spawnCustomer() {
  if (spawnableCustomers.empty()) {
    // Nobody to send: the day stays quiet rather than picking from an empty list.
    engine::Log::Error("[CoffeeCartMinigameManager] No customer templates; nobody will come.");
    return;
  }
  int index = randomSpline();
  // With no free path nobody is made, but the routine below still starts, so another try follows
  // after the pause.
  if (index >= 0) {
    const engine::ObjectTemplate& look = spawnableCustomers[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(spawnableCustomers.size())))];
    engine::GameObject* made = engine::Instantiate(look);
    if (!made) {
      engine::Log::Error("[CoffeeCartMinigameManager] A customer template could not be made.");
      // No customer exists to give this path back later, so it is freed here, and the spawn is not
      // counted.
      splinesAvailability[static_cast<std::size_t>(index)] = true;
    } else {
      // Comes before AssignSpline, which needs the walker that the customer's Awake looks up.
      made->SetActive(true);
      made->transform()->SetPosition({customerStartingX, customerStartingY, 0});
      made->transform()->SetRotation(transform()->rotation());
      if (auto* customer = made->GetComponent<CoffeeCustomer>())
        customer->AssignSpline(splines[static_cast<std::size_t>(index)].Get(), index);
      else engine::Log::Error("[CoffeeCartMinigameManager] The customer template has no CoffeeCustomer.");
      // Counted before the pause is worked out: with the default numbers, the third customer is
      // already followed by the shorter wait of 5 seconds.
      ++spawnedCustomers;
    }
  } else if (spawnedCustomers >= totalCustomers) {
    return;
  }
  StartRoutine(SpawnCustomersSequence(SpawnPause(spawnedCustomers, totalCustomers, customerSpawnCooldown)));
}

engine::Routine CoffeeCartMinigameManager::SpawnCustomersSequence(int seconds) {
  co_await engine::WaitForSeconds(static_cast<float>(seconds));
  // The chain ends here: after the last customer one more pause runs, then nothing is spawned.
  if (minigameCompleted || spawnedCustomers >= totalCustomers) co_return;
  spawnCustomer();
}

void CoffeeCartMinigameManager::IncreaseCount(int splineIndex) {
  if (splineIndex >= 0 && static_cast<std::size_t>(splineIndex) < splinesAvailability.size())
    splinesAvailability[static_cast<std::size_t>(splineIndex)] = true;
  ++successfulCustomers;
  // Counts customers who have left, not those spawned, so the game goes on until the last one is
  // out.
  if (successfulCustomers == totalCustomers && !minigameCompleted) {
    minigameCompleted = true;
    if (CoffeeMinigamePlayerController* hero = player.Get()) hero->MinigameEnded();
    StartRoutine(setFlagAndGoToScene());
  }
}

engine::Routine CoffeeCartMinigameManager::setFlagAndGoToScene() {
  // The fade gets its full second before the fanfare starts, and the fanfare has three more before
  // the scene changes.
  MinigameWorld::FadeOutBackground(1.0f);
  co_await engine::WaitForSeconds(1.0f);
  if (minigameCompleteFanfare) minigameCompleteFanfare->Play();
  co_await engine::WaitForSeconds(3.0f);
  ReleaseControls();
  ReturnToWorld({flagName, flagValue, targetScene, targetPosition, beginFlipped});
}

void CoffeeCartMinigameManager::Update() {
  CoffeeMinigamePlayerController* hero = player.Get();
  if (!hero) return;
  auto* heroSprite = hero->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!heroSprite) return;
  int order = heroSprite->sortingOrder;
  float heroY = hero->transform()->position().y;
  // A customer more than 25 units below the hero is drawn in front, others behind. The cup sits
  // one above its customer's body, hence the 2: with the hero at 5, body and cup get 3 and 4
  // behind, or 6 and 7 in front.
  for (CoffeeCustomer* c : engine::World::Get().FindObjectsOfType<CoffeeCustomer>())
    c->SetSortingOrder(c->transform()->position().y < heroY - 25 ? order + 1 : order - 2);
}

}  // namespace fennow::Minigames::CoffeeCart
