#pragma once
// Our inline markup for labels, parsed into characters that each carry their style.
//
//   <b>bold</b>                  bold
//   <color=#e9c48f>…</color>     colour: #rgb, #rrggbb, #rrggbbaa or a name (white, black, red,
//                                green, blue, yellow, orange, grey)
//   <size=36>…</size>            font size in units; <size=150%> scales the current size
//   <wave>…</wave>               letters bob up and down
//   <shake>…</shake>             letters jitter
//
// Tags nest. Anything that is not one of these tags is shown as written ("<3" stays "<3"). A
// known tag with a bad value is dropped with a warning. Tags are not characters: a typewriter
// counts only what ends up in `chars`.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum TextEffect : std::uint8_t { kEffectNone = 0, kEffectWave = 1, kEffectShake = 2 };

struct RichChar {
  char32_t c = 0;
  float size = 0;     // 0: the label's size; > 0 units; < 0 a factor (-1.5: 1.5x the label's)
  bool bold = false;  // on top of the label's own bold
  bool customColor = false;
  Color color{};  // used when customColor
  std::uint8_t effects = kEffectNone;
  bool operator==(const RichChar&) const = default;
};

struct RichText {
  std::vector<RichChar> chars;
  bool HasEffects() const;
  std::u32string Plain() const;
};

// With markup false the text is taken literally. `context` names the caller in warnings.
RichText ParseRichText(std::string_view text, bool markup = true, std::string_view context = "TextLabel");

// The number of characters the text shows (tags not counted).
int CountRichCharacters(std::string_view text, bool markup = true);

// Colour from "#rgb", "#rrggbb", "#rrggbbaa" or a colour name.
bool ParseColor(std::string_view text, Color* out);

}  // namespace engine
