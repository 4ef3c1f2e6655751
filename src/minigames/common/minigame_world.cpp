#include "src/minigames/common/minigame_world.h"

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/core/settings.h"

namespace fennow::Minigames::MinigameWorld {

using GameManagement::GameManager;

void PlaySound(engine::GameObject* owner, const std::string& name) {
  (void)owner;
  (void)name;
}

void StartDescription(const std::string& id, engine::Vec3 position, std::function<void()> onEnd) {
  (void)position;
  engine::Log::Warning("[MinigameWorld] No dialogue manager to show '" + id + "'.");
  if (onEnd) onEnd();
}

void SetFlag(const std::string& name, int value) {
  GameManager* gm = GameManager::Instance();
  if (!gm || !gm->SaveManager) {
    engine::Log::Error("[MinigameWorld] No save manager: the flag '" + name + "' was not written.");
    return;
  }
  gm->SaveManager->SetFlag(name, value, true);
}

float MusicVolume() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->Settings ? gm->Settings->MusicVolume() : 1.0f;
}

void FadeOutBackground(float seconds) { (void)seconds; }

void FadeInBackground() {}

void TravelTo(const std::string& scene, engine::Vec3 position, bool flipped) {
  (void)position;
  (void)flipped;
  engine::SceneManager* scenes = engine::SceneManager::TryGet();
  if (!scenes || !scenes->LoadScene(scene))
    engine::Log::Error("[MinigameWorld] Cannot travel to the scene '" + scene + "'.");
}

}  // namespace fennow::Minigames::MinigameWorld
