#include "src/minigames/common/minigame_completion.h"

#include "engine/audio/audio_source.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames {

engine::Routine CelebrateCompletion(engine::AudioSource* fanfare) {
  engine::Ref<engine::AudioSource> source = fanfare;
  MinigameWorld::FadeOutBackground(1.0f);
  co_await engine::WaitForSeconds(1.0f);
  if (engine::AudioSource* s = source.Get()) s->Play();
  co_await engine::WaitForSeconds(3.5f);
  MinigameWorld::FadeInBackground();
}

void ReturnToWorld(const MinigameReturn& back) {
  if (!back.flagName.empty()) MinigameWorld::SetFlag(back.flagName, back.flagValue);
  MinigameWorld::TravelTo(back.targetScene, {back.targetPosition.x, back.targetPosition.y, 0}, back.beginFlipped);
}

}  // namespace fennow::Minigames
