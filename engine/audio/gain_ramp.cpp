/*
 * Scales samples by a gain that carries over between buffers through *current.
 */
#include "engine/audio/gain_ramp.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ApplyGainRamp(std::int16_t* samples, int frames, int channels, float* current, float target, float maxStep) {
  float g = *current;
  for (int f = 0; f < frames; ++f) {
    // The last step lands exactly on the target: 0.5 to 0.52 in steps of 0.015 gives 0.515, then
    // 0.52.
    if (g != target) g = std::fabs(target - g) <= maxStep ? target : g + (target > g ? maxStep : -maxStep);
    for (int c = 0; c < channels; ++c) {
      std::int16_t& s = samples[f * channels + c];
      s = static_cast<std::int16_t>(std::clamp(std::lround(s * g), -32768L, 32767L));
    }
  }
  *current = g;
}

}  // namespace engine
