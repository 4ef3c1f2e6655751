#pragma once
// Easing curves: map a tween's progress t in [0, 1] to the eased progress (Back and Elastic
// overshoot outside [0, 1]; every curve gives 0 at t = 0 and 1 at t = 1).

#include <string_view>

namespace engine {

enum class Ease : unsigned char {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The curve every tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Eased progress; t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// "Linear", "InSine", "OutSine", "InOutSine", ... ("outSine" with a lower-case first letter is
// accepted too). Returns false and leaves `out` alone for an unknown name.
bool TryParseEase(std::string_view name, Ease& out);

// As TryParseEase, but an unknown name logs a warning and gives kDefaultEase.
Ease EaseFromName(std::string_view name);

// "Linear", "InSine", ...
const char* EaseName(Ease ease);

}  // namespace engine
