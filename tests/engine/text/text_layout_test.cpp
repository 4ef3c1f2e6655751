/*
 * Checks line placement, glyph positions, caching and text effects. The layout tests use
 * FixedMetrics, so their expected numbers can be worked out by hand, while the label tests measure
 * with the real font and therefore allow a tolerance. The caching tests compare addresses and
 * counters before and after repeated calls, since the result alone would not reveal needless work.
 * The font library, glyph atlas and shared layout cache are reached through global accessors, so
 * atlas and shared cache counts are compared with earlier readings, not with fixed values.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_draw.h"
#include "engine/text/text_label.h"
#include "fixed_metrics.h"
#include "tests/engine/engine_fixture.h"

namespace {

using namespace engine;

TEST(TextLayout, AlignsLinesAndSpacesThem) {
  enginetest::FixedMetrics m;
  TextLayoutStyle style;
  style.size = 10;
  style.wrapWidth = 40;  // four ideographs
  style.lineSpacing = 1.5f;
  style.align = HorizontalAlign::Center;
  const TextLayout l = LayoutRichText(ParseRichText("一二三四五六"), style, m);
  // Six ideographs need 60 units; 40 fit on the first line and the remaining two characters take
  // 20 on the second.
  ASSERT_EQ(l.lines.size(), 2u);
  EXPECT_FLOAT_EQ(l.lines[0].width, 40);
  EXPECT_FLOAT_EQ(l.lines[1].width, 20);
  EXPECT_FLOAT_EQ(l.lines[1].x, 10);  // centred in 40
  // Glyph 4 is the first on the second line, so it carries that line's offset.
  EXPECT_FLOAT_EQ(l.glyphs[4].x, 10);
  // 12.5 per line, times 1.5 between lines; the last line keeps its own height.
  EXPECT_FLOAT_EQ(l.lines[1].top, 18.75f);
  EXPECT_FLOAT_EQ(l.height, 18.75f + 12.5f);
  // Ascent 8 and descent 2 fill 10 of the 12.5 line height; half of the remaining 2.5 goes above
  // the text.
  EXPECT_FLOAT_EQ(l.glyphs[0].baseline, 8 + 1.25f);  // ascent plus half the line gap

  style.align = HorizontalAlign::Right;
  // The second line is 20 wide in a width of 40, so it starts at 20.
  EXPECT_FLOAT_EQ(LayoutRichText(ParseRichText("一二三四五六"), style, m).lines[1].x, 20);
}

TEST(TextLayout, SpacesAreNotGlyphsButKeepTheirCharacterIndex) {
  enginetest::FixedMetrics m;
  TextLayoutStyle style;
  style.size = 10;
  const TextLayout l = LayoutRichText(ParseRichText("a <b>b</b>"), style, m);
  ASSERT_EQ(l.glyphs.size(), 2u);
  EXPECT_EQ(l.charCount, 3);
  // The space takes index 1 without producing a glyph, so "b" is glyph 1 but character 2. It
  // starts at 10, after two advances of 5.
  EXPECT_EQ(l.glyphs[1].charIndex, 2);
  EXPECT_FLOAT_EQ(l.glyphs[1].x, 10);
  EXPECT_TRUE(l.glyphs[1].font.bold);
  // A bigger span makes its line taller.
  const TextLayout big = LayoutRichText(ParseRichText("a<size=20>b</size>"), style, m);
  // The size 20 span sets the height of the whole line: 20 times 1.25 is 25, against 12.5 for the
  // "a" alone.
  EXPECT_FLOAT_EQ(big.height, 25);
  EXPECT_EQ(big.glyphs[1].font.size, 20);
}

TEST(TextLayout, CacheLaysOutEachTextOnce) {
  enginetest::FixedMetrics m;
  TextLayoutCache cache(2);
  TextLayoutStyle style;
  auto a = cache.Get("你好", true, style, m);
  auto b = cache.Get("你好", true, style, m);
  // The same address proves that the second call reused the stored layout; equal contents would
  // not.
  EXPECT_EQ(a.get(), b.get());
  style.size = 30;
  auto c = cache.Get("你好", true, style, m);
  EXPECT_NE(a.get(), c.get());
  // Three calls but two builds, because the style is part of what identifies an entry.
  EXPECT_EQ(cache.Layouts(), 2u);
  cache.Get("x", true, style, m);  // evicts the least recently used
  EXPECT_EQ(cache.Size(), 2u);
}

class LabelTest : public enginetest::EngineTest {};

TEST_F(LabelTest, RealFontMeasuresChineseAndBubblesFitTheirText) {
  ASSERT_TRUE(FontLibrary::Get().Available()) << "Noto Sans CJK missing: install fonts-noto-cjk or set FENNOW_FONT";
  auto* label = GameObject::Create("Label")->AddComponent<TextLabel>();
  label->fontSize = 28;
  label->SetText("你好，芬诺！今天想喝一杯什么样的茶呢？");  // 19 full-width characters
  const Vec2 one = label->PreferredSize();
  // Without a width limit the text stays on one line: 19 characters of 28 units make 532.
  EXPECT_NEAR(one.x, 19 * 28, 2);
  // Eight characters fit in 224 units. The 19 split as 8, 8 and 3 without punctuation forcing an
  // earlier break, hence three lines.
  const Vec2 wrapped = label->PreferredSize(28 * 8);
  EXPECT_LE(wrapped.x, 28 * 8 + 0.5f);
  EXPECT_NEAR(wrapped.y, 3 * FontLibrary::Get().LineMetrics({28, false}).height, 1);
  // The label's own layout follows its rectangle and wrap switch.
  label->size = {28 * 8, 0};
  label->wrap = true;
  EXPECT_EQ(label->Layout().lines.size(), 3u);
  const Rect r = label->LocalRect();
  EXPECT_FLOAT_EQ(r.width, 28 * 8);
  // The rectangle is centred on the label's origin by default: a width of 224 starts at -112.
  EXPECT_FLOAT_EQ(r.x, -r.width / 2);
}

TEST_F(LabelTest, UnchangedTextIsNeitherLaidOutNorRasterisedAgain) {
  ASSERT_TRUE(FontLibrary::Get().Available());
  auto* label = GameObject::Create("Label")->AddComponent<TextLabel>();
  label->text = "<b>欢迎</b>来到茶馆，请坐。";
  const TextLayout* first = &label->Layout();
  // Fills the atlas before the counts are taken, so that any increase afterwards comes from the
  // loop.
  PrepareTextLayout(*first, 1.0f);
  const auto rasterised = GlyphAtlas::Get().RasterCount();
  const auto layouts = TextLayoutCache::Shared().Layouts();
  for (int frame = 0; frame < 5; ++frame) {
    // Assigning the string is not a change in itself; the label must notice that the content is
    // equal and keep its layout.
    label->text = "<b>欢迎</b>来到茶馆，请坐。";  // same text again: no change
    PrepareTextLayout(label->Layout(), 1.0f);
  }
  EXPECT_EQ(&label->Layout(), first);
  EXPECT_EQ(label->layoutBuilds(), 1u);
  EXPECT_EQ(GlyphAtlas::Get().RasterCount(), rasterised);
  EXPECT_EQ(TextLayoutCache::Shared().Layouts(), layouts);
  // A new size rasterises again, once.
  PrepareTextLayout(label->Layout(), 2.0f);
  const auto bigger = GlyphAtlas::Get().RasterCount();
  EXPECT_GT(bigger, rasterised);
  // The second call at the same scale must find every glyph already in the atlas.
  PrepareTextLayout(label->Layout(), 2.0f);
  EXPECT_EQ(GlyphAtlas::Get().RasterCount(), bigger);
}

TEST(TextFonts, AMissingFontFileIsALoggedError) {
  LogCapture log;
  // The library is shared by the process, so a rejected file must not take the working font away
  // from later tests.
  EXPECT_FALSE(FontLibrary::Get().SetFontFiles({"/nonexistent/font.ttc", 2}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "font file not found: '/nonexistent/font.ttc'"));
  EXPECT_TRUE(FontLibrary::Get().Available());  // the old files stay
}

TEST(TextEffects, WaveAndShakeMoveWithTimeAndStayInBounds) {
  // Same character at two moments: a wave shifts it vertically over time and never sideways.
  const Vec2 a = TextEffectOffset(kEffectWave, 0, 28, 0.1);
  const Vec2 b = TextEffectOffset(kEffectWave, 0, 28, 0.3);
  EXPECT_NE(a.y, b.y);
  EXPECT_EQ(a.x, 0);
  // Fifty pairs of character index and time. The limit is 5 percent of the size, 1.4 units for 28,
  // with a little slack for float rounding.
  for (int i = 0; i < 50; ++i) {
    const Vec2 s = TextEffectOffset(kEffectShake, i, 28, i * 0.07);
    EXPECT_LE(std::abs(s.x), 28 * 0.05f + 1e-4f);
    EXPECT_LE(std::abs(s.y), 28 * 0.05f + 1e-4f);
  }
  EXPECT_EQ(TextEffectOffset(kEffectNone, 3, 28, 1.0), Vec2{});
}

}  // namespace
