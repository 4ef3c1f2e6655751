/*
 * Claims the scene's single manager slot and sets up what hangs on it. Awake takes the static
 * instance, looks up the components beside it and puts a letterbox on the main camera. If the
 * scene counts as a resume point, Start launches a routine that waits for the end of the frame,
 * then saves the scene name with the player's position and facing. OnDestroy gives the slot up.
 */
#include "src/core/local_manager.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/render/letterbox.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/core/shy_animation_check.h"
#include "src/world/player/player_controller.h"

namespace fennow::GameManagement::LocalManager {

void LocalManager::Awake() {
  // A second manager returns before setting anything up, so the first keeps the instance.
  if (instance && instance != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  ShyAnimationCheck = gameObject()->GetComponent<GameManagement::ShyAnimationCheck>();
  InteractionManager = gameObject()->GetComponent<Interaction::InteractionManager>();
  if (useLetterBoxCamera) {
    // While a scene wakes its cameras have not registered yet: look for the tagged one.
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
      // The first camera found is a fallback that a tagged one replaces: with untagged A, tagged B
      // and untagged C the choice goes from A to B and stays there.
      for (engine::Camera* c : engine::World::Get().FindObjectsOfType<engine::Camera>())
        if (!camera || c->gameObject()->tag == "MainCamera") camera = c;
    }
    if (camera) {
      engine::GameObject* go = camera->gameObject();
      // Its own defaults: black bars, 16:9.
      if (!go->GetComponent<engine::Letterbox>()) go->AddComponent<engine::Letterbox>();
    } else {
      engine::Log::Warning("[LocalManager] No main camera for the letterbox.");
    }
  }
}

void LocalManager::OnDestroy() {
  // A duplicate destroyed by Awake must not clear the pointer to the manager that stays.
  if (instance == this) instance = nullptr;
}

namespace {
engine::Routine RecordResumePoint() {
  co_await engine::EndOfFrame();
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->SaveManager) {
    engine::Log::Warning("[LocalManager] No game manager: this scene is not recorded as the resume point.");
    co_return;
  }
  Player::PlayerController* player = Player::PlayerController::Instance();
  if (!player) {
    engine::Log::Error("[LocalManager] A resume-point scene needs the player character; nothing recorded.");
    co_return;
  }
  auto* sprite = player->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  // A save that throws is logged here, and the scene plays on without a new resume point.
  try {
    gm->SaveManager->SetLastScene(engine::SceneManager::Get().ActiveSceneName(), player->transform()->position(),
                                  sprite && sprite->flipX);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[LocalManager] Could not save the resume point: ") + e.what());
  }
}
}  // namespace

void LocalManager::Start() {
  if (setAsLastScene) StartRoutine(RecordResumePoint());
}

}  // namespace fennow::GameManagement::LocalManager
