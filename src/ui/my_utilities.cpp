/*
 * Converts the middle of the screen into a world position, and moves an audio source's volume to a
 * target over several frames.
 */
#include "src/ui/my_utilities.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/object/handle.h"
#include "engine/render/camera.h"

namespace fennow::Tools {

engine::Vec3 MyUtilities::GetScreenCenterWorld() {
  engine::DisplaySize screen = engine::Device::ScreenSize();
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  // The halving is done on integers before the cast, so a width of 1365 gives 682, not 682.5.
  engine::Vec2 center{static_cast<float>(screen.width / 2), static_cast<float>(screen.height / 2)};
  engine::Vec3 world = camera->ScreenToWorldPoint(center);
  return {world.x, world.y, 0};
}

engine::Routine MyUtilities::FadeAudioSource(engine::AudioSource* audioSource, float duration, float targetVolume,
                                             std::string memberName) {
  (void)memberName;
  // The source may live on another object than the routine's owner; stop if it goes away.
  engine::Ref<engine::AudioSource> source(audioSource);
  if (!source) co_return;
  // Read once, so each step is measured from the same starting volume and the change stays linear.
  const float start = source->volume;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::DeltaTime();
    engine::AudioSource* s = source.Get();
    if (!s) co_return;
    // The clamp stops a long last frame from overshooting. Going from 0.8 to 0.2 over 2 seconds, 1
    // second gives 0.8 + 0.5 * -0.6 = 0.5, and 2.1 seconds still gives 0.2.
    s->volume = start + engine::mathf::Clamp01(elapsed / duration) * (targetVolume - start);
    co_await engine::NextFrame();
  }
}

}  // namespace fennow::Tools
