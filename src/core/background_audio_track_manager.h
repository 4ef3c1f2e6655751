#pragma once
// The looping music and ambient tracks, on the game-manager object. Each scene names its two
// tracks through its LocalManager; on every scene change the ambient switches at once and the
// music cross-fades. A scene with the same clip keeps it playing undisturbed.

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
}

namespace fennow::Audio {

class BackgroundAudioTrackManager : public engine::Component {
 public:
  float fadeDuration = 1;
  engine::AudioClipHandle currentAmbientClip;
  engine::AudioClipHandle currentMusicClip;
  engine::Ref<engine::AudioSource> ambientSource;
  engine::Ref<engine::AudioSource> musicSource;

  void Start() override;
  void OnDestroy() override;

  void FadeOutBothSources(float duration);
  void FadeInBothSources();
  void FadeInAmbient(float duration);
  // Picks the active scene's tracks (its LocalManager's).
  void ChooseTracks();

 private:
  engine::Routine switchClip(engine::AudioClipHandle clip, float targetVolume);
  engine::ListenerId sceneListener = 0;
};

}  // namespace fennow::Audio
