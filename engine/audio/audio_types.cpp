/*
 * Binds names to AudioSource's fields and playback methods for the scene registry. The codec
 * header is needed although nothing here names it, as it tells how a clip field is read and
 * written.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_clip_codec.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterAudioTypes(ComponentRegistry& reg) {
  reg.Type<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("Pause", &AudioSource::Pause)
      .Method("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
