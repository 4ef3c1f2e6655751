#pragma once
// The seeded random generator. Headless runs fix the seed so a run repeats exactly.

#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  static std::uint32_t CurrentSeed();
  // Uniform in [min, max] for floats.
  static float Range(float min, float max);
  // Uniform in [min, max) for integers; returns min when max <= min.
  static int Range(int min, int max);
  static float Value();  // [0, 1]
  static std::mt19937& Generator();
};

}  // namespace engine
