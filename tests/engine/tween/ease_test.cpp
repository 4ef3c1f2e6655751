/*
 * Checks the easing curves as pure functions, then the mapping between curves and their names. A
 * table holds one row per curve with hand-computed values at a quarter and a half, and one loop
 * compares Evaluate with it and with the shared end points 0 and 1. The name tests walk the enum
 * by its integer values, so the enum must stay contiguous from 0 up to kEaseCount.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/tween/ease.h"

namespace {
using engine::Ease;

struct EaseCase {
  Ease ease;
  // For example OutQuad is 1 - (1 - t)^2, so at 0.25 it gives 1 - 0.5625 = 0.4375. The Back and
  // Elastic curves may leave the range 0 to 1 here.
  float quarter;  // value at t = 0.25
  float half;     // value at t = 0.5
};

// Worked out by hand from each curve's formula (power curves exactly, the rest to 6 places).
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.076120f, 0.292893f},
    {Ease::OutSine, 0.382683f, 0.707107f},
    {Ease::InOutSine, 0.146447f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},
    {Ease::OutQuint, 0.7626953125f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.005524f, 0.03125f},
    {Ease::OutExpo, 0.823223f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.031754f, 0.133975f},
    {Ease::OutCirc, 0.661438f, 0.866025f},
    {Ease::InOutCirc, 0.066987f, 0.5f},
    {Ease::InBack, -0.064137f, -0.087698f},
    {Ease::OutBack, 0.817410f, 1.087698f},
    {Ease::InOutBack, -0.099682f, 0.5f},
    {Ease::InElastic, -0.005524f, -0.015625f},
    {Ease::OutElastic, 0.911612f, 1.015625f},
    {Ease::InOutElastic, 0.011969f, 0.5f},
    {Ease::InBounce, 0.027344f, 0.234375f},
    {Ease::OutBounce, 0.472656f, 0.765625f},
    {Ease::InOutBounce, 0.117188f, 0.5f},
};

TEST(Ease, EveryCurveAtKnownPoints) {
  // A curve added to the enum without a row here stops the build; the check compares counts, not
  // which curves the rows name.
  static_assert(std::size(kCases) == engine::kEaseCount, "one row per curve");
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(engine::EaseName(c.ease));
    // The end points must be met closely even by InExpo, whose plain formula 2^(10(t - 1)) would
    // give about 0.00098 at 0.
    EXPECT_NEAR(engine::Evaluate(c.ease, 0), 0, 1e-6f);
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.25f), c.quarter, 2e-6f);
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.half, 2e-6f);
    EXPECT_NEAR(engine::Evaluate(c.ease, 1), 1, 1e-6f);
    // Out of range input is clamped.
    EXPECT_NEAR(engine::Evaluate(c.ease, 1.5f), 1, 1e-6f);
    EXPECT_NEAR(engine::Evaluate(c.ease, -0.5f), 0, 1e-6f);
  }
}

TEST(Ease, NamesRoundTripInEitherFirstLetterCase) {
  for (int i = 0; i < engine::kEaseCount; ++i) {
    const Ease e = static_cast<Ease>(i);
    std::string name = engine::EaseName(e);
    // Reset before each parse, so that a value left from the previous one cannot pass for a
    // result.
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(engine::TryParseEase(name, parsed)) << name;
    EXPECT_EQ(parsed, e) << name;
    // Lowers the first letter alone, so "OutSine" becomes "outSine"; this relies on names starting
    // with an ASCII capital.
    name[0] = static_cast<char>(name[0] - 'A' + 'a');
    parsed = Ease::Linear;
    ASSERT_TRUE(engine::TryParseEase(name, parsed)) << name;
    EXPECT_EQ(parsed, e) << name;
  }
}

TEST(Ease, UnknownNamesWarnAndGiveTheDefault) {
  engine::LogCapture log;
  for (const char* bad : {"", "outsine", "OUTSINE", "OutSine ", "Wobble", "InOut"}) {
    SCOPED_TRACE(bad);
    log.Clear();
    // InBounce differs from the default curve, so a parse that wrote the default on failure would
    // be noticed.
    Ease parsed = Ease::InBounce;
    EXPECT_FALSE(engine::TryParseEase(bad, parsed));
    EXPECT_EQ(parsed, Ease::InBounce) << "a failed parse leaves the value alone";
    EXPECT_EQ(engine::EaseFromName(bad), engine::kDefaultEase);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown easing curve"));
  }
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
