/*
 * Turns a tween's linear progress into eased progress and translates curves to and from their
 * names. Evaluate clamps its input and picks a formula; the power and bounce curves share small
 * helpers, the others are written out in the switch. The name functions work on one table indexed
 * by the enum's value, so that table and the enum must keep the same order.
 */
#include "engine/tween/ease.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/math.h"

namespace engine {

namespace {

// Entry i names the curve whose enum value is i. A new curve needs its name at the same position;
// a missing one would leave a null pointer at the end of the table.
constexpr const char* kNames[kEaseCount] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

constexpr float kBack = 1.70158f;  // overshoot of the Back curves (about 10%)
constexpr float kBackInOut = kBack * 1.525f;
// Used as the factor that turns 10 * t into a sine angle: one full swing takes 3 units of 10 * t,
// or 0.3 of the tween. The in-out factor below is applied to 20 * t, so a swing there takes 4.5 /
// 20 = 0.225.
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

// In, Out and InOut of the power curves t^n.
float PowerIn(float t, int n) { return Pow(t, n); }
// The In curve turned round: for n = 2 and t = 0.5 it gives 1 - 0.25 = 0.75.
float PowerOut(float t, int n) { return 1 - Pow(1 - t, n); }
// Two half-size curves that meet at 0.5. With n = 2, t = 0.25 gives 0.125 and t = 0.75 gives
// 0.875.
float PowerInOut(float t, int n) { return t < 0.5f ? Pow(2 * t, n) * 0.5f : 1 - Pow(2 - 2 * t, n) * 0.5f; }

// Four parabolas joined where they reach 1. Since n is d squared, the first arc hits 1 at t = 1 /
// d; each later one moves t to the middle of its arc, where the curve dips to 0.75, 0.9375 and
// 0.984375. At t = 1 the last adds 0.015625 and lands on 1.
float BounceOut(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = mathf::Clamp01(t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return (1 - std::cos(kPi * t)) * 0.5f;
    case Ease::InQuad: return PowerIn(t, 2);
    case Ease::OutQuad: return PowerOut(t, 2);
    case Ease::InOutQuad: return PowerInOut(t, 2);
    case Ease::InCubic: return PowerIn(t, 3);
    case Ease::OutCubic: return PowerOut(t, 3);
    case Ease::InOutCubic: return PowerInOut(t, 3);
    case Ease::InQuart: return PowerIn(t, 4);
    case Ease::OutQuart: return PowerOut(t, 4);
    case Ease::InOutQuart: return PowerInOut(t, 4);
    case Ease::InQuint: return PowerIn(t, 5);
    case Ease::OutQuint: return PowerOut(t, 5);
    case Ease::InOutQuint: return PowerInOut(t, 5);
    // The exponential alone would give 2^-10, about 0.001, at t = 0. The end checks here and in
    // the other Expo and Elastic curves make them begin and finish on exact values.
    case Ease::InExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return t < 0.5f ? std::exp2(20 * t - 10) * 0.5f : (2 - std::exp2(10 - 20 * t)) * 0.5f;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) * 0.5f : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) * 0.5f;
    // The subtracted square wins early on, so the curve first goes below 0: t = 0.5 gives about
    // -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) * 0.5f;
      }
      float u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) * 0.5f;
    }
    case Ease::InElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
    case Ease::InOutElastic:
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      if (t < 0.5f) return -std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod) * 0.5f;
      return std::exp2(10 - 20 * t) * std::sin((20 * t - 11.125f) * kElasticInOutPeriod) * 0.5f + 1;
    case Ease::InBounce: return 1 - BounceOut(1 - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) * 0.5f : (1 + BounceOut(2 * t - 1)) * 0.5f;
  }
  // Reached only by a value outside the enum, which then behaves as Linear.
  return t;
}

// Compares lengths first, then the first letter, then the rest, so "inQuad" matches but "inquad"
// doesn't. The empty check must come before name[0] is read.
bool TryParseEase(std::string_view name, Ease& out) {
  if (name.empty()) return false;
  for (int i = 0; i < kEaseCount; ++i) {
    std::string_view candidate = kNames[i];
    if (candidate.size() != name.size()) continue;
    // The first letter may be either case; the rest must match as written.
    if (std::toupper(static_cast<unsigned char>(name[0])) != candidate[0]) continue;
    if (name.substr(1) != candidate.substr(1)) continue;
    out = static_cast<Ease>(i);
    return true;
  }
  return false;
}

Ease EaseFromName(std::string_view name) {
  // TryParseEase leaves e alone on failure, so this initial value is the fallback result.
  Ease e = kDefaultEase;
  if (!TryParseEase(name, e)) {
    Log::Warning("[Ease] Unknown easing curve \"" + std::string(name) + "\", using " + EaseName(kDefaultEase) + ".");
  }
  return e;
}

const char* EaseName(Ease ease) {
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? kNames[i] : "Linear";
}

}  // namespace engine
