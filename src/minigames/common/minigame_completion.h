#pragma once
// The end every minigame shares: the celebration of a win (the music fades out, a fanfare plays,
// the music comes back), then the completion flag and the way back to the world.

#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
}

namespace fennow::Minigames {

struct MinigameReturn {
  std::string flagName;
  int flagValue = 0;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
};

// Fades both background tracks out over 1 s, waits 1 s, plays the fanfare (if any), waits 3.5 s
// and fades the tracks in again.
engine::Routine CelebrateCompletion(engine::AudioSource* fanfare);
// Writes the flag (safe) and starts the transition to the world scene.
void ReturnToWorld(const MinigameReturn& back);

}  // namespace fennow::Minigames
