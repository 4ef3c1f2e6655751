/*
 * Loops one music and one ambient source and keeps them matched to the active scene. Start creates
 * both sources, picks tracks at once and then again at each scene change. The stored clip handles
 * record what was last chosen, so a comparison with the scene's tracks decides whether anything
 * switches. Volumes are read from the settings when a source is created or a fade is requested.
 */
#include "src/core/background_audio_track_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "src/core/game_manager.h"
#include "src/core/local_manager.h"
#include "src/core/settings.h"
#include "src/ui/my_utilities.h"

namespace fennow::Audio {

namespace {
// Full volume stands in while there is no game manager or no settings service.
float MusicVolume() {
  auto* gm = GameManagement::GameManager::Instance();
  return gm && gm->Settings ? gm->Settings->MusicVolume() : 1.0f;
}
float AmbientVolume() {
  auto* gm = GameManagement::GameManager::Instance();
  return gm && gm->Settings ? gm->Settings->AmbientVolume() : 1.0f;
}
}  // namespace

void BackgroundAudioTrackManager::Start() {
  auto* ambient = gameObject()->AddComponent<engine::AudioSource>();
  auto* music = gameObject()->AddComponent<engine::AudioSource>();
  ambient->loop = true;
  music->loop = true;
  ambient->volume = AmbientVolume();
  music->volume = MusicVolume();
  ambientSource = ambient;
  musicSource = music;
  // The sources have to be stored before this call, because it reaches them through their
  // references.
  ChooseTracks();
  sceneListener = engine::SceneManager::Get().activeSceneChanged.Subscribe(
      [this](const std::string&, const std::string&) { ChooseTracks(); });
}

void BackgroundAudioTrackManager::OnDestroy() {
  // An id of 0 means that nothing was subscribed. TryGet allows for a scene manager that is
  // already gone.
  if (sceneListener)
    if (engine::SceneManager* scenes = engine::SceneManager::TryGet())
      scenes->activeSceneChanged.Unsubscribe(sceneListener);
  sceneListener = 0;
}

void BackgroundAudioTrackManager::ChooseTracks() {
  auto* local = GameManagement::LocalManager::LocalManager::Instance();
  if (!local) {
    engine::Log::Warning(
        "Could not find LocalManager to check the correct audio tracks for this scene. Please add a LocalManager.");
    // The previous tracks go on playing in a scene without a LocalManager.
    return;
  }
  if (currentAmbientClip != local->AmbientTrack()) {
    currentAmbientClip = local->AmbientTrack();
    if (engine::AudioSource* ambient = ambientSource.Get()) {
      ambient->SetClip(currentAmbientClip);
      // A scene without an ambient track clears the clip and starts nothing.
      if (currentAmbientClip) ambient->Play();
    }
  }
  if (currentMusicClip != local->MusicTrack()) {
    // Recorded before the fade starts, so a second call with the same track does not start another
    // switch.
    currentMusicClip = local->MusicTrack();
    StartRoutine(switchClip(currentMusicClip, MusicVolume()));
  }
}

engine::Routine BackgroundAudioTrackManager::switchClip(engine::AudioClipHandle clip, float targetVolume) {
  co_await Tools::MyUtilities::FadeAudioSource(musicSource.Get(), fadeDuration, 0, "switchClip");
  // Fetched again after the wait, since the source may have been destroyed during the fade.
  engine::AudioSource* music = musicSource.Get();
  if (!music) co_return;
  music->SetClip(clip);
  if (clip) music->Play();
  StartRoutine(Tools::MyUtilities::FadeAudioSource(music, fadeDuration, targetVolume, "switchClip"));
}

void BackgroundAudioTrackManager::FadeOutBothSources(float duration) {
  StartRoutine(Tools::MyUtilities::FadeAudioSource(musicSource.Get(), duration, 0, "FadeOutBothSources"));
  StartRoutine(Tools::MyUtilities::FadeAudioSource(ambientSource.Get(), duration, 0, "FadeOutBothSources"));
}

void BackgroundAudioTrackManager::FadeInBothSources() {
  StartRoutine(
      Tools::MyUtilities::FadeAudioSource(musicSource.Get(), fadeDuration, MusicVolume(), "FadeInBothSources"));
  StartRoutine(
      Tools::MyUtilities::FadeAudioSource(ambientSource.Get(), fadeDuration, AmbientVolume(), "FadeInBothSources"));
}

void BackgroundAudioTrackManager::FadeInAmbient(float duration) {
  StartRoutine(Tools::MyUtilities::FadeAudioSource(ambientSource.Get(), duration, AmbientVolume(), "FadeInAmbient"));
}

}  // namespace fennow::Audio
