#pragma once
// Volume changes without clicks: the gain moves towards its target a little on every sample
// instead of jumping at a buffer boundary.

#include <cstdint>

namespace engine {

// Scales interleaved 16-bit samples by a gain that moves from *current towards target by at
// most maxStep per sample frame; *current ends where the ramp got to.
void ApplyGainRamp(std::int16_t* samples, int frames, int channels, float* current, float target, float maxStep);

}  // namespace engine
