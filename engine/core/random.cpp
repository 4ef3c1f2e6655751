/*
 * Keeps one process-wide Mersenne Twister that every draw advances, including draws made through
 * Generator(), so an extra draw anywhere shifts all later results.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
std::uint32_t gSeed = 12345u;
std::mt19937& Gen() {
  static std::mt19937 gen(gSeed);
  return gen;
}
}  // namespace

void Random::Seed(std::uint32_t seed) {
  gSeed = seed;
  Gen().seed(seed);
}
std::uint32_t Random::CurrentSeed() { return gSeed; }
float Random::Range(float min, float max) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Gen());
}
int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The distribution includes its upper bound, hence max - 1.
  return std::uniform_int_distribution<int>(min, max - 1)(Gen());
}
float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Gen()); }
std::mt19937& Random::Generator() { return Gen(); }

}  // namespace engine
