#pragma once
// RandomAudioQueue: plays a random effect of a set, never the last one twice in a row.
// Stand-in until the audio work lands: PlayRandomSound and the play event.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/audio_source_handler.h"

namespace fennow::Audio {

class RandomAudioQueue : public engine::Component {
 public:
  std::vector<std::string> soundsToQueue;
  engine::Event<> OnAudioPlay;

  void Awake() override {
    if (soundsToQueue.empty()) {
      engine::Destroy(this);
      return;
    }
    lastPlayedSound = soundsToQueue.front();
    soundQueue.assign(soundsToQueue.begin() + 1, soundsToQueue.end());
    audioSourceHandler = gameObject()->GetComponent<AudioSourceHandler>();
  }
  void PlayRandomSound() {
    if (soundQueue.empty() || !audioSourceHandler) return;
    int pick = engine::Random::Range(0, static_cast<int>(soundQueue.size()));
    std::string next = soundQueue[static_cast<std::size_t>(pick)];
    soundQueue[static_cast<std::size_t>(pick)] = lastPlayedSound;
    lastPlayedSound = next;
    audioSourceHandler->PlayAudioByName(next);
    OnAudioPlay.Raise();
  }

 private:
  std::vector<std::string> soundQueue;
  std::string lastPlayedSound;
  AudioSourceHandler* audioSourceHandler = nullptr;
};

}  // namespace fennow::Audio
