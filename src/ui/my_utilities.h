#pragma once
// Small shared helpers: the middle of the screen in the world, and a volume fade.

#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
}

namespace fennow::Tools {

class MyUtilities {
 public:
  // The screen's centre pixel (halved with whole numbers) seen through the main camera, z = 0.
  // (0, 0, 0) when there is no camera.
  static engine::Vec3 GetScreenCenterWorld();

  // A routine the caller starts on one of its components: every frame for `duration` seconds it
  // moves the source's volume in a straight line from where it was to targetVolume, ending
  // exactly on it. A duration of 0 or less ends at once and leaves the volume alone. memberName
  // names the caller, for reading logs and stack traces; the fade does not use it.
  static engine::Routine FadeAudioSource(engine::AudioSource* audioSource, float duration, float targetVolume,
                                         std::string memberName = {});
};

}  // namespace fennow::Tools
