#pragma once
// The end every minigame shares: the celebration of a win (the music fades out, a fanfare plays,
// the music comes back), then the completion flag and the way back to the world. Each minigame
// picks its own celebration: how long it waits before the transition, whether the music fades
// back, and whether it plays the fanfare source or a named clip of its sound handler.

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace fennow::Minigames {

struct MinigameReturn {
  std::string flagName;
  int flagValue = 0;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
};

struct Celebration {
  // What plays: the fanfare source, or (when `clip` is set) that named clip of `owner`'s
  // AudioSourceHandler. Neither: a quiet win.
  engine::AudioSource* fanfare = nullptr;
  engine::GameObject* owner = nullptr;
  std::string clip;
  float musicFadeOut = 1.0f;          // the background tracks fade out over this
  float waitBeforeFanfare = 1.0f;     // ... and the fanfare starts this long after
  float waitBeforeTransition = 3.5f;  // from the fanfare to the way back
  // The tracks come back before the transition; false when the scene the minigame returns to
  // brings them back itself (a return conversation with a tea page, a FadeInAmbient).
  bool musicFadesBack = true;
};

// Fades both background tracks out, waits, plays the fanfare or the clip, waits and (if chosen)
// fades the tracks in again. The objects may be destroyed meanwhile; what is gone is skipped.
engine::Routine Celebrate(Celebration celebration);
// The usual celebration with this fanfare: 1 s out, 1 s, the fanfare, 3.5 s, the tracks back.
engine::Routine CelebrateCompletion(engine::AudioSource* fanfare);
// Writes the flag (safe) and starts the transition to the world scene.
void ReturnToWorld(const MinigameReturn& back);
// A win celebrated, then the way back; without a celebration (given up), the way back at once.
engine::Routine CompleteMinigame(std::optional<Celebration> celebration, MinigameReturn back);

}  // namespace fennow::Minigames
