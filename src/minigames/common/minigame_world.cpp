/*
 * Passes minigame requests on to the game-wide services, which are looked up anew on each call, so
 * minigame code holds no pointers to them. When a service is absent, the functions fall back to
 * silence, a log line, full volume, an immediate callback or a plain scene load.
 */
#include "src/minigames/common/minigame_world.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/scene_manager.h"
#include "src/core/audio_source_handler.h"
#include "src/core/background_audio_track_manager.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"
#include "src/dialogue/dialogue_manager.h"

namespace fennow::Minigames::MinigameWorld {

using GameManagement::GameManager;

namespace {
Audio::BackgroundAudioTrackManager* Tracks() {
  return engine::World::Get().FindObjectOfType<Audio::BackgroundAudioTrackManager>();
}
}  // namespace

// A null owner is accepted and plays nothing, so callers need not check the object first.
void PlaySound(engine::GameObject* owner, const std::string& name) {
  if (!owner) return;
  if (auto* sounds = owner->GetComponent<Audio::AudioSourceHandler>()) sounds->PlayAudioByName(name);
}

// Without a dialogue manager, onEnd runs before this function returns. Callers that start their
// game from onEnd would otherwise wait forever, and they must cope with both an immediate and a
// later call. An empty onEnd is allowed on that path.
void StartDescription(const std::string& id, engine::Vec3 position, std::function<void()> onEnd) {
  if (Dialogue::DialogueManager* dialogue = Dialogue::DialogueManager::Instance()) {
    dialogue->StartDescription(id, position, std::move(onEnd));
    return;
  }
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

// Full volume is also the answer when the game manager exists but has no settings.
float MusicVolume() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->Settings ? gm->Settings->MusicVolume() : 1.0f;
}

void FadeOutBackground(float seconds) {
  if (Audio::BackgroundAudioTrackManager* tracks = Tracks()) tracks->FadeOutBothSources(seconds);
}

void FadeInBackground() {
  if (Audio::BackgroundAudioTrackManager* tracks = Tracks()) tracks->FadeInBothSources();
}

// Prefers the transition service, which gets all three arguments. The direct load is given just
// the scene name, so position and flipped have no effect there.
void TravelTo(const std::string& scene, engine::Vec3 position, bool flipped) {
  GameManager* gm = GameManager::Instance();
  if (gm && gm->SceneTransition) {
    gm->SceneTransition->TransitionFennowToScene(scene, position, flipped);
    return;
  }
  engine::Log::Warning("[MinigameWorld] No scene transition service: loading '" + scene + "' directly.");
  engine::SceneManager* scenes = engine::SceneManager::TryGet();
  if (!scenes || !scenes->LoadScene(scene))
    engine::Log::Error("[MinigameWorld] Cannot travel to the scene '" + scene + "'.");
}

}  // namespace fennow::Minigames::MinigameWorld
