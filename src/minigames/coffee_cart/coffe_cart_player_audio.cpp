/*
 * Looks up the audio source once and plays it on each call; without a source the step is silent.
 */
#include "src/minigames/coffee_cart/coffe_cart_player_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"

namespace fennow::Minigames::CoffeeCart {

void CoffeCartPlayerAudio::Awake() { audioSource = gameObject()->GetComponent<engine::AudioSource>(); }

void CoffeCartPlayerAudio::playStepAudio() {
  if (audioSource) audioSource->Play();
}

}  // namespace fennow::Minigames::CoffeeCart
