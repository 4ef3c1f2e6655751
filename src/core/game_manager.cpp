/*
 * Makes the first game manager the shared one, gathers the services from its object and loads the
 * saved game. The shared pointer and the service pointers are set before loading, so code that
 * runs during the load can already reach them through Instance.
 */
#include "src/core/game_manager.h"

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/button_prompts.h"
#include "src/core/input_manager.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"

namespace fennow::GameManagement {

void GameManager::Awake() {
  if (instance && instance != this) {
    // Every scene carries a manager; only the first one lives.
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  engine::GameObject* go = gameObject();
  // Each pointer is null when its component is missing; only a missing SaveManager is logged.
  Settings = go->GetComponent<GameManagement::Settings>();
  ButtonPrompts = go->GetComponent<GameManagement::ButtonPrompts>();
  SceneTransition = go->GetComponent<SceneTransitionManager>();
  InputManager = go->GetComponent<GameManagement::InputManager>();
  SaveManager = go->GetComponent<SaveSystem::SaveManager>();
  if (!SaveManager) {
    engine::Log::Error("[GameManager] No SaveManager on the game-manager object.");
    return;
  }
  try {
    SaveManager->LoadGame();
  } catch (const std::exception& e) {
    // The manager stays registered with its services; the save keeps its defaults in memory.
    engine::Log::Error(std::string("[GameManager] Loading the game failed: ") + e.what());
  }
}

void GameManager::OnDestroy() {
  // A duplicate that is being destroyed must leave the pointer to the live manager alone.
  if (instance == this) instance = nullptr;
}

}  // namespace fennow::GameManagement
