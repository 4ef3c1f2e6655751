#pragma once
// Animator controllers and inline text markup as the fuzzer drives them: arbitrary bytes must
// never crash or hang; whatever parses as a controller must also play. The fuzz target and the
// corpus test of the normal test run share this.

#include <string_view>

#include "engine/anim/animator_playback.h"
#include "engine/core/log.h"
#include "engine/text/line_break.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"

namespace enginefuzz {

class UnitMetrics : public engine::GlyphMetricsSource {
 public:
  float Advance(char32_t c, engine::FontKey f) override {
    return static_cast<float>(f.size) * (engine::IsCjkBreakable(c) ? 1.0f : 0.5f);
  }
  engine::FontLineMetrics LineMetrics(engine::FontKey f) override {
    const float s = static_cast<float>(f.size);
    return {s * 0.8f, s * 0.2f, s * 1.2f};
  }
};

// Returns whether the bytes parsed as a controller.
inline bool FeedAnimatorAndMarkup(std::string_view text) {
  engine::LogCapture quiet;
  bool accepted = false;
  if (auto c = engine::ParseAnimatorController(text, "fuzz.json", nullptr)) {
    accepted = true;
    engine::AnimatorPlayback p;
    p.SetController(c);
    for (const auto& param : c->parameters) {
      p.SetTrigger(param.name);
      p.SetFloat(param.name, 0.5f);
    }
    for (int i = 0; i < 50; ++i) {
      p.Update(0.037f, [](const engine::AnimClipEvent&) {});
      if (i % 10 == 0 && !c->states.empty()) p.Play(c->states[static_cast<std::size_t>(i) % c->states.size()].name);
      (void)p.CurrentSprite();
    }
  }
  UnitMetrics metrics;
  engine::TextLayoutStyle style;
  style.wrapWidth = 200;
  (void)engine::LayoutRichText(engine::ParseRichText(text), style, metrics);
  return accepted;
}

}  // namespace enginefuzz
