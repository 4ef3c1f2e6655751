/*
 * Turns styled characters into lines of positioned glyphs and keeps recent results for reuse.
 * Layout resolves a font and width per character, lets BreakLines choose the spans, then stacks
 * the lines downwards from y = 0. Alignment is a separate last pass because an unwrapped text is
 * aligned in its widest line, known only once the lines are measured. The cache parses and lays
 * out on a miss and hands out shared, read-only layouts.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/line_break.h"

namespace engine {
namespace {

// The font a character is drawn with, and the scale from that font's size to the shown size.
struct Resolved {
  FontKey font;
  float scale;
};

// Fonts come in whole sizes, and scale makes up the difference: style size 30 with factor -1.25 is
// 37.5, so font 38 at scale 0.987. Bold in either place wins; a character can't switch off the
// label's bold.
Resolved Resolve(const RichChar& rc, const TextLayoutStyle& style) {
  float size = style.size;
  if (rc.size > 0) size = rc.size;
  else if (rc.size < 0) size = style.size * -rc.size;
  size = std::clamp(size, 1.0f, 1000.0f);
  const int whole = std::max(1, static_cast<int>(std::lround(size)));
  return {FontKey{whole, style.bold || rc.bold}, size / static_cast<float>(whole)};
}

}  // namespace

TextLayout LayoutRichText(const RichText& text, const TextLayoutStyle& style, GlyphMetricsSource& metrics) {
  TextLayout out;
  const std::size_t n = text.chars.size();
  out.charCount = static_cast<int>(n);
  std::vector<char32_t> cps(n);
  std::vector<float> widths(n);
  std::vector<Resolved> fonts(n);
  for (std::size_t i = 0; i < n; ++i) {
    cps[i] = text.chars[i].c;
    fonts[i] = Resolve(text.chars[i], style);
    // A newline takes no width. Other advances are measured at the whole font size and scaled to
    // the shown one.
    widths[i] = cps[i] == U'\n' ? 0.0f : metrics.Advance(cps[i], fonts[i].font) * fonts[i].scale;
  }
  const std::vector<LineSpan> spans = BreakLines(cps, widths, style.wrapWidth);

  const Resolved base = Resolve(RichChar{}, style);
  const FontLineMetrics baseLine = metrics.LineMetrics(base.font);
  float y = 0;
  out.lines.reserve(spans.size());
  for (const LineSpan& span : spans) {
    LaidLine line;
    line.firstGlyph = static_cast<int>(out.glyphs.size());
    line.top = y;
    // The line is as tall as its tallest font; an empty line takes the label's font.
    float ascent = baseLine.ascent * base.scale, descent = baseLine.descent * base.scale;
    float height = baseLine.height * base.scale;
    if (span.end > span.start) {
      // Starting from zero rather than from the label's font lets a line of small text be shorter
      // than the label's normal line.
      ascent = descent = height = 0;
      for (std::size_t i = span.start; i < span.end; ++i) {
        const FontLineMetrics m = metrics.LineMetrics(fonts[i].font);
        ascent = std::max(ascent, m.ascent * fonts[i].scale);
        descent = std::max(descent, m.descent * fonts[i].scale);
        height = std::max(height, m.height * fonts[i].scale);
      }
    }
    // Half of the height beyond ascent and descent goes above the text: 20, 6 and 30 put the
    // baseline at y + 22. The max stops a font with a smaller height from pulling the baseline up.
    const float baseline = y + ascent + std::max(0.0f, (height - ascent - descent) * 0.5f);
    float x = 0;
    for (std::size_t i = span.start; i < span.end; ++i) {
      const RichChar& rc = text.chars[i];
      // A breaking space makes no glyph but still moves the pen, and charIndex still counts it.
      if (!IsBreakingSpace(rc.c)) {
        LaidGlyph g;
        g.c = rc.c;
        g.font = fonts[i].font;
        g.scale = fonts[i].scale;
        g.x = x;
        g.baseline = baseline;
        g.advance = widths[i];
        g.effects = rc.effects;
        g.customColor = rc.customColor;
        g.color = rc.color;
        g.charIndex = static_cast<int>(i);
        out.glyphs.push_back(g);
      }
      x += widths[i];
    }
    line.width = x;
    line.glyphCount = static_cast<int>(out.glyphs.size()) - line.firstGlyph;
    // Spacing stretches the step to the next line, not the baseline, which was placed from the
    // natural height.
    line.height = height * style.lineSpacing;
    y += line.height;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
  }
  // The last line keeps its own height only: spacing goes between lines.
  if (!out.lines.empty()) {
    LaidLine& last = out.lines.back();
    // Divides the spacing out again: two 30-unit lines at 1.5 make 45 + 30 = 75. At spacing 0 the
    // division is skipped.
    const float natural = style.lineSpacing != 0 ? last.height / style.lineSpacing : last.height;
    y += natural - last.height;
    last.height = natural;
  }
  out.height = std::max(0.0f, y);
  out.boxWidth = style.wrapWidth > 0 ? style.wrapWidth : out.width;
  for (LaidLine& line : out.lines) {
    float dx = 0;
    // A 120 wide line in a 200 wide box moves by 40 here, or by 80 for Right.
    if (style.align == HorizontalAlign::Center) dx = (out.boxWidth - line.width) * 0.5f;
    else if (style.align == HorizontalAlign::Right) dx = out.boxWidth - line.width;
    line.x = dx;
    for (int g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) out.glyphs[g].x += dx;
  }
  return out;
}

std::shared_ptr<const TextLayout> TextLayoutCache::Get(const std::string& markup, bool richText,
                                                       const TextLayoutStyle& style, GlyphMetricsSource& metrics) {
  ++clock_;
  for (Entry& e : entries_) {
    // The metrics source is part of the key, since the same text measured by another source has
    // other widths. The markup, the costliest comparison, comes last.
    if (e.richText == richText && e.metrics == &metrics && e.style == style && e.markup == markup) {
      e.lastUse = clock_;
      ++hits_;
      return e.layout;
    }
  }
  ++layouts_;
  auto layout = std::make_shared<const TextLayout>(LayoutRichText(ParseRichText(markup, richText), style, metrics));
  // clock_ rises on each call, so the smallest lastUse is the least recently used entry. Labels
  // still holding an evicted layout keep it alive. The empty check covers a capacity of 0, which
  // still stores one entry.
  if (entries_.size() >= capacity_ && !entries_.empty()) {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
    entries_.erase(oldest);
  }
  entries_.push_back({markup, richText, style, &metrics, layout, clock_});
  return layout;
}

TextLayoutCache& TextLayoutCache::Shared() {
  static TextLayoutCache cache;
  return cache;
}

}  // namespace engine
