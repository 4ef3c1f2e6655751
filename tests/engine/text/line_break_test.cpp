#include "engine/text/line_break.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"
#include "fixed_metrics.h"

namespace {

using engine::BreakLines;
using engine::DecodeUtf8;
using engine::EncodeUtf8;

// Lines joined by '|', widths from FixedMetrics at size 1 (CJK 1, Latin and spaces 0.5).
std::string Wrap(const std::string& text, float width) {
  const std::u32string cps = DecodeUtf8(text);
  enginetest::FixedMetrics m;
  std::vector<float> widths;
  for (char32_t c : cps) widths.push_back(c == U'\n' ? 0 : m.Advance(c, {1, false}));
  std::string out;
  bool first = true;
  for (const auto& line : BreakLines(cps, widths, width)) {
    if (!first) out += "|";
    first = false;
    out += EncodeUtf8(std::u32string_view(cps).substr(line.start, line.end - line.start));
  }
  return out;
}

struct WrapCase {
  const char* text;
  float width;
  const char* lines;
};

class LineBreakTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(LineBreakTable, BreaksWhereChineseAllows) {
  const WrapCase& c = GetParam();
  EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " at width " << c.width;
}

INSTANTIATE_TEST_SUITE_P(Lines, LineBreakTable,
                         ::testing::Values(
                             // Between any two ideographs.
                             WrapCase{"今天天气很好，我们去喝茶吧。", 5, "今天天气很|好，我们去|喝茶吧。"},
                             // The comma may not start a line: the character before it goes down with it.
                             WrapCase{"你好，世界", 2, "你|好，|世界"}, WrapCase{"一二三。", 3, "一二|三。"},
                             // An opening bracket stays with what follows, a closing one with what precedes.
                             WrapCase{"他说「你好」。", 3, "他说|「你|好」。"},
                             WrapCase{"我读了《茶经》，很好。", 4, "我读了|《茶|经》，很|好。"},
                             // Ellipses and dashes never start a line (and so never split).
                             WrapCase{"等一下……好吗", 4, "等一|下……好|吗"}, WrapCase{"好——走吧", 2, "好——|走吧"},
                             // No opportunity at all: closing punctuation hangs past the width.
                             WrapCase{"“好”他说。", 2, "“好”|他|说。"},
                             // Latin words break at spaces and where they meet CJK.
                             WrapCase{"我喜欢tea和honey", 4, "我喜欢|tea和|honey"},
                             WrapCase{"hello world foo", 3, "hello|world|foo"},
                             // A word longer than the line breaks between letters.
                             WrapCase{"abcdefghij", 2, "abcd|efgh|ij"},
                             // Newlines always break; no width means no wrapping.
                             WrapCase{"一二\n三四五", 10, "一二|三四五"},
                             WrapCase{"一二三四五六七八九十", 0, "一二三四五六七八九十"}, WrapCase{"", 3, ""}));

TEST(LineBreak, NoLineStartsWithClosingOrEndsWithOpeningPunctuation) {
  // A paragraph rich in punctuation, wrapped at every width from 2 to 12 em.
  const std::u32string text = DecodeUtf8(
      "「早安！」芬诺说。他把茶壶放在桌上，倒了两杯：一杯给奶奶，一杯给自己……（窗外下着小雨。）"
      "“今天喝什么茶？”奶奶问。《茶之书》里写着：茉莉、薄荷、洋甘菊——都好。");
  std::vector<float> widths(text.size(), 1.0f);
  for (int width = 2; width <= 12; ++width) {
    const auto lines = BreakLines(text, widths, static_cast<float>(width));
    std::size_t covered = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto& l = lines[i];
      ASSERT_LT(l.start, l.end) << "empty line at width " << width;
      EXPECT_EQ(l.start, covered) << "characters lost at width " << width;
      covered = l.end;
      if (i > 0) {
        EXPECT_FALSE(engine::IsClosingPunctuation(text[l.start])) << "line " << i << " width " << width;
      }
      if (i + 1 < lines.size()) {
        EXPECT_FALSE(engine::IsOpeningPunctuation(text[l.end - 1])) << "line " << i << " width " << width;
      }
      // A line exceeds the width only by hanging closing punctuation.
      float w = 0;
      for (std::size_t k = l.start; k < l.end; ++k) w += widths[k];
      if (w > static_cast<float>(width)) {
        EXPECT_TRUE(engine::IsClosingPunctuation(text[l.end - 1]));
      }
    }
    EXPECT_EQ(covered, text.size());
  }
}

TEST(Utf8, RoundTripsAndReplacesBadBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("芬诺 tea 🍵")), "芬诺 tea 🍵");
  EXPECT_EQ(DecodeUtf8("a\xff"
                       "b"),
            (std::u32string{U'a', 0xFFFD, U'b'}));
  EXPECT_EQ(DecodeUtf8("\xe8\x8a"), (std::u32string{0xFFFD, 0xFFFD}));  // truncated sequence
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong '/'
}

}  // namespace
