/*
 * Holds the last name apart from the others and swaps it with each new pick, so with distinct
 * names a sound cannot follow itself. Awake must run first to split the list.
 */
#include "src/core/random_audio_queue.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/audio_source_handler.h"

namespace fennow::Audio {

void RandomAudioQueue::Awake() {
  if (soundsToQueue.empty()) {
    // Without names there is nothing to pick, so the component removes itself.
    engine::Destroy(this);
    return;
  }
  lastPlayedSound = soundsToQueue.front();
  soundQueue.assign(soundsToQueue.begin() + 1, soundsToQueue.end());
  audioSourceHandler = gameObject()->GetComponent<AudioSourceHandler>();
}

void RandomAudioQueue::PlayRandomSound() {
  std::string pick;
  if (soundQueue.empty()) {
    // One name only: it has to repeat.
    pick = lastPlayedSound;
  } else {
    pick = soundQueue[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(soundQueue.size())))];
    for (std::string& entry : soundQueue) {
      if (entry != pick) continue;
      // With a last and b, c queued, picking b leaves a, c queued and b last.
      entry = lastPlayedSound;
      lastPlayedSound = pick;
    }
  }
  if (AudioSourceHandler* handler = audioSourceHandler.Get()) handler->PlayAudioByName(pick);
  OnAudioPlay.Invoke();
}

}  // namespace fennow::Audio
