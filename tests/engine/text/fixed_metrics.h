#pragma once
// Metrics with round numbers: CJK characters one em wide, everything else half an em.

#include "engine/text/line_break.h"
#include "engine/text/text_layout.h"

namespace enginetest {

class FixedMetrics : public engine::GlyphMetricsSource {
 public:
  float Advance(char32_t c, engine::FontKey font) override {
    const float em = static_cast<float>(font.size);
    return engine::IsCjkBreakable(c) || c == U'“' || c == U'”' || c == U'…' ? em : em * 0.5f;
  }
  engine::FontLineMetrics LineMetrics(engine::FontKey font) override {
    const float em = static_cast<float>(font.size);
    return {em * 0.8f, em * 0.2f, em * 1.25f};
  }
};

}  // namespace enginetest
