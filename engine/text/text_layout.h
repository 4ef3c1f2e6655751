#pragma once
// Laying out rich text: characters to lines to glyph positions, in text units (y down from the
// top of the block). Layout needs only metrics, so it runs without a renderer; the fonts give the
// real metrics (font_library.h), tests may use fixed ones.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace engine {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct FontKey {
  int size = 28;
  bool bold = false;
  constexpr bool operator==(const FontKey&) const = default;
};

struct FontLineMetrics {
  float ascent = 0;   // above the baseline
  float descent = 0;  // below the baseline, positive
  float height = 0;   // distance between baselines of single-spaced lines
};

class GlyphMetricsSource {
 public:
  virtual ~GlyphMetricsSource() = default;
  virtual float Advance(char32_t c, FontKey font) = 0;
  virtual FontLineMetrics LineMetrics(FontKey font) = 0;
};

struct TextLayoutStyle {
  float size = 28;  // units
  bool bold = false;
  float lineSpacing = 1.0f;  // multiplies each line's height
  HorizontalAlign align = HorizontalAlign::Left;
  float wrapWidth = 0;  // <= 0: no wrapping
  bool operator==(const TextLayoutStyle&) const = default;
};

struct LaidGlyph {
  char32_t c = 0;
  FontKey font;
  float x = 0;         // pen position
  float baseline = 0;  // y of the baseline, down from the block's top
  float advance = 0;
  float scale = 1;  // shown size / font size (sizes between whole font sizes)
  std::uint8_t effects = 0;
  bool customColor = false;
  Color color{};
  int charIndex = 0;  // index among the text's characters (the typewriter's count)
};

struct LaidLine {
  int firstGlyph = 0;
  int glyphCount = 0;
  float x = 0;  // left edge after alignment
  float width = 0;
  float top = 0;
  float height = 0;
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;  // drawable glyphs only (no spaces at line ends, no newlines)
  std::vector<LaidLine> lines;
  float width = 0;     // widest line
  float height = 0;    // all lines
  float boxWidth = 0;  // width the lines were aligned in
  int charCount = 0;
};

TextLayout LayoutRichText(const RichText& text, const TextLayoutStyle& style, GlyphMetricsSource& metrics);

// Layouts shared by every label: the same text in the same style is laid out once.
// Keeps the most recently used `capacity` layouts.
class TextLayoutCache {
 public:
  explicit TextLayoutCache(std::size_t capacity = 128) : capacity_(capacity) {}
  std::shared_ptr<const TextLayout> Get(const std::string& markup, bool richText, const TextLayoutStyle& style,
                                        GlyphMetricsSource& metrics);
  void Clear() { entries_.clear(); }
  std::size_t Size() const { return entries_.size(); }
  std::uint64_t Layouts() const { return layouts_; }  // misses since start
  std::uint64_t Hits() const { return hits_; }

  static TextLayoutCache& Shared();

 private:
  struct Entry {
    std::string markup;
    bool richText;
    TextLayoutStyle style;
    GlyphMetricsSource* metrics;
    std::shared_ptr<const TextLayout> layout;
    std::uint64_t lastUse;
  };
  std::vector<Entry> entries_;
  std::size_t capacity_;
  std::uint64_t clock_ = 0, layouts_ = 0, hits_ = 0;
};

}  // namespace engine
