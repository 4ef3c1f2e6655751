#include "src/core/override_footstep_sounds.h"

#include "engine/object/game_object.h"
#include "src/core/random_audio_queue.h"

namespace fennow::Audio {

void OverrideFootstepSounds::Start() {
  // Wired as a call, not a code listener: the event is copied onto the hero's queue, and a
  // copy carries its wired calls only.
  if (gameObject()->GetComponent<RandomAudioQueue>())
    overrideSounds.AddCall(gameObject(), "RandomAudioQueue", "PlayRandomSound");
}

void OverrideFootstepSounds::OnTriggerEnter2D(engine::Collider2D&) {
  if (RandomAudioQueue* q = fennowRandomAudioQueue.Get()) q->OnAudioPlay = overrideSounds;
}

void OverrideFootstepSounds::OnTriggerExit2D(engine::Collider2D&) {
  if (RandomAudioQueue* q = fennowRandomAudioQueue.Get()) q->OnAudioPlay = normalSounds;
}

}  // namespace fennow::Audio
