#pragma once
// One named sound of an AudioSourceHandler. In scene files: {"Name": "click", "AudioClip": "audio/click"}.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/object/handle.h"

namespace engine {
class AudioSource;
}

namespace fennow::Audio {

struct SoundEffect {
  std::string Name;
  engine::AudioClipHandle AudioClip;
  // The player made for it when the handler wakes.
  engine::Ref<engine::AudioSource> AudioSource;
};

}  // namespace fennow::Audio
