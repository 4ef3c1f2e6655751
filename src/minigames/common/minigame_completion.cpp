/*
 * Runs the closing steps of a minigame as routines that wait on one another. CompleteMinigame
 * awaits Celebrate when a celebration is given, and only then does ReturnToWorld write the flag
 * and travel.
 */
#include "src/minigames/common/minigame_completion.h"

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames {

engine::Routine Celebrate(Celebration c) {
  // Handles replace the raw pointers before the first wait, so an object destroyed meanwhile reads
  // as null.
  engine::Ref<engine::AudioSource> source = c.fanfare;
  engine::Ref<engine::GameObject> owner = c.owner;
  MinigameWorld::FadeOutBackground(c.musicFadeOut);
  // The fade is not awaited; with the defaults both last 1 s, so the fanfare starts as the fade
  // ends.
  co_await engine::WaitForSeconds(c.waitBeforeFanfare);
  if (!c.clip.empty()) {
    if (engine::GameObject* o = owner.Get()) MinigameWorld::PlaySound(o, c.clip);
  } else if (engine::AudioSource* s = source.Get()) {
    s->Play();
  }
  co_await engine::WaitForSeconds(c.waitBeforeTransition);
  if (c.musicFadesBack) MinigameWorld::FadeInBackground();
}

engine::Routine CelebrateCompletion(engine::AudioSource* fanfare) {
  Celebration c;
  c.fanfare = fanfare;
  co_await Celebrate(c);
}

// An empty flag name writes nothing, and the travel still happens.
void ReturnToWorld(const MinigameReturn& back) {
  if (!back.flagName.empty()) MinigameWorld::SetFlag(back.flagName, back.flagValue);
  MinigameWorld::TravelTo(back.targetScene, {back.targetPosition.x, back.targetPosition.y, 0}, back.beginFlipped);
}

engine::Routine CompleteMinigame(std::optional<Celebration> celebration, MinigameReturn back) {
  if (celebration) co_await Celebrate(*celebration);
  ReturnToWorld(back);
}

}  // namespace fennow::Minigames
