/*
 * Writes a log line when a story flag with an entry in the achievement table reaches 1. Start
 * finds a save manager and subscribes to its flag event, the handler filters each notification,
 * and OnDestroy ends the subscription with the id kept from Start.
 */
#include "src/core/achievements.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"

namespace fennow::GameManagement {

void Achievements::Start() {
  SaveSystem::SaveManager* save = nullptr;
  if (GameManager* gm = GameManager::Instance()) save = gm->SaveManager;
  // When the game manager gives none, a save manager on this object is tried before searching the
  // whole world.
  if (!save) save = gameObject()->GetComponent<SaveSystem::SaveManager>();
  if (!save) save = engine::World::Get().FindObjectOfType<SaveSystem::SaveManager>();
  if (!save) {
    engine::Log::Warning("[Achievements] No SaveManager to watch.");
    return;
  }
  saveManager = save;
  listener = save->OnFlagChange.Subscribe([this](const std::string& flag) { OnFlagChanged(flag); });
}

void Achievements::OnDestroy() {
  if (SaveSystem::SaveManager* save = saveManager.Get()) save->OnFlagChange.Unsubscribe(listener);
}

void Achievements::OnFlagChanged(const std::string& flag) {
  SaveSystem::SaveManager* save = saveManager.Get();
  if (!save || !save->FlagExists(flag)) return;
  // Other values, such as 0 or 2, report nothing.
  if (save->GetFlag(flag) != 1) return;
  auto it = flagToAchievements.find(flag);
  if (it == flagToAchievements.end()) return;
  engine::Log::Info("[Achievements] '" + it->second + "' has been unlocked!");
}

}  // namespace fennow::GameManagement
