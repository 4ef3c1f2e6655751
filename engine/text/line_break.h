#pragma once
// Line breaking for mixed Chinese and Latin text.
//
// A line may break between any two ideographs (and kana, hangul, full-width forms), after a run of
// spaces, and where Latin meets CJK. It never breaks so that a line starts with closing
// punctuation (，。、！？；：」』）》】… ’” and the like) or ends with opening punctuation
// (「『（《【 ‘“ and the like). '\n' always breaks. When a line holds no break opportunity at all,
// closing punctuation hangs past the width and anything else (one long Latin word) breaks
// between characters. Spaces at the end of a line hang past the
// width and are not part of the line; spaces at the start of a wrapped line are dropped.

#include <span>
#include <vector>

namespace engine {

bool IsClosingPunctuation(char32_t c);  // may not start a line
bool IsOpeningPunctuation(char32_t c);  // may not end a line
bool IsCjkBreakable(char32_t c);        // a break may fall on either side of it
bool IsBreakingSpace(char32_t c);
// Whether a line may start at chars[i] (0 < i < size), ignoring widths.
bool CanBreakBefore(std::span<const char32_t> chars, std::size_t i);

struct LineSpan {
  std::size_t start = 0;  // first character of the line
  std::size_t end = 0;    // one past the last shown character (trailing spaces and '\n' excluded)
  constexpr bool operator==(const LineSpan&) const = default;
};

// Splits chars into lines no wider than maxWidth (widths[i] is the advance of chars[i]).
// maxWidth <= 0 means no wrapping: only '\n' breaks. Always returns at least one line.
std::vector<LineSpan> BreakLines(std::span<const char32_t> chars, std::span<const float> widths, float maxWidth);

}  // namespace engine
