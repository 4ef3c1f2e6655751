/*
 * Checks how markup becomes a list of styled characters. Tags leave no character behind, so the
 * tests index chars by position in the plain text and read the style each character carries.
 * Malformed input must keep its visible text and at worst lose its styling.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace {

using namespace engine;

TEST(RichText, TagsStyleTheirSpanAndAreNotCharacters) {
  const RichText t =
      ParseRichText("a<b>粗</b><color=#ff0000>红<size=200%>大</size></color><wave>波</wave><shake>抖</shake>");
  ASSERT_EQ(EncodeUtf8(t.Plain()), "a粗红大波抖");
  EXPECT_FALSE(t.chars[0].bold);
  EXPECT_TRUE(t.chars[1].bold);
  EXPECT_TRUE(t.chars[2].customColor);
  EXPECT_EQ(t.chars[2].color, (Color{1, 0, 0, 1}));
  // Zero means the label's own size applies. A negative size is a multiple of it, so 200% is
  // stored as -2.
  EXPECT_EQ(t.chars[2].size, 0);
  EXPECT_EQ(t.chars[3].size, -2.0f);  // twice the label's size
  EXPECT_TRUE(t.chars[3].customColor);
  EXPECT_EQ(t.chars[4].effects, kEffectWave);
  EXPECT_FALSE(t.chars[4].customColor);
  EXPECT_EQ(t.chars[5].effects, kEffectShake);
  EXPECT_TRUE(t.HasEffects());
  EXPECT_EQ(CountRichCharacters("<b>你好</b>"), 2);
}

TEST(RichText, UnknownTagsAreTextAndBadValuesAreDroppedWithAWarning) {
  LogCapture log;
  // None of these is a known, complete tag: "<3" and "<i>" are unknown, and the last "<b" is never
  // closed.
  EXPECT_EQ(EncodeUtf8(ParseRichText("<3 <i>x</i> a<b").Plain()), "<3 <i>x</i> a<b");
  EXPECT_EQ(EncodeUtf8(ParseRichText("</b>stray</wave>").Plain()), "stray");  // unmatched closers vanish
  EXPECT_EQ(EncodeUtf8(ParseRichText("<b>x</b>", /*markup=*/false).Plain()), "<b>x</b>");
  // Only the style is dropped; the text inside both tags stays.
  const RichText bad = ParseRichText("<color=tea>x</color><size=-4>y</size>z");
  EXPECT_EQ(EncodeUtf8(bad.Plain()), "xyz");
  EXPECT_FALSE(bad.chars[0].customColor);
  EXPECT_EQ(bad.chars[1].size, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown colour 'tea'"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad size '-4'"));
}

TEST(RichText, ColoursParse) {
  Color c;
  EXPECT_TRUE(ParseColor("#fff", &c));
  EXPECT_EQ(c, Color::White());
  EXPECT_TRUE(ParseColor("#00000080", &c));
  // The fourth hex pair is alpha: 80 is 128 of 255, about 0.5.
  EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
  EXPECT_FALSE(ParseColor("#12345", &c));
  EXPECT_FALSE(ParseColor("#ggg", &c));
}

}  // namespace
