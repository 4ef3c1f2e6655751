/*
 * Splits characters into lines greedily by their widths, keeping punctuation off the wrong end of
 * a line. BreakLines walks forward and remembers the latest place where CanBreakBefore allows a
 * break; when a character overflows, it ends the line there and measures again from the new start.
 * The resulting spans are indexes into the input.
 */
#include "engine/text/line_break.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kClosing[] = {U'，', U'。', U'、', U'！', U'？', U'；', U'：', U'」', U'』', U'）', U'》', U'】',
                                 U'〕', U'〉', U'〗', U'〙', U'〛', U'］', U'｝', U'｠', U'’', U'”', U'…', U'‥', U'—',
                                 U'～', U'〜', U'·', U'・', U'ー', U'々', U'．', U'，', U'｡', U'､', U'％', U'‰', U'℃',
                                 U'°', U'›', U'»', U')', U']', U'}', U'.', U',', U'!', U'?', U';', U':', U'%',
                                 // small kana
                                 U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ', U'ゅ', U'ょ', U'ゎ', U'ァ', U'ィ',
                                 U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'ヮ', U'ヵ', U'ヶ'};

constexpr char32_t kOpening[] = {U'「', U'『', U'（', U'《', U'【', U'〔', U'〈', U'〖', U'〘',
                                 U'〚', U'［', U'｛', U'｟', U'‘',  U'“',  U'‹',  U'«',  U'(',
                                 U'[',  U'{',  U'￥', U'＄', U'£',  U'$',  U'¥'};

bool In(const char32_t* begin, const char32_t* end, char32_t c) { return std::find(begin, end, c) != end; }

}  // namespace

bool IsClosingPunctuation(char32_t c) { return In(std::begin(kClosing), std::end(kClosing), c); }
bool IsOpeningPunctuation(char32_t c) { return In(std::begin(kOpening), std::end(kOpening), c); }

bool IsCjkBreakable(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK symbols, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // vertical forms
         (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// The punctuation tests must come before the CJK one, because full-width marks lie in the CJK
// ranges themselves. In "你，好" no break is allowed before the comma, but one is allowed after it.
bool CanBreakBefore(std::span<const char32_t> chars, std::size_t i) {
  if (i == 0 || i >= chars.size()) return false;
  const char32_t prev = chars[i - 1];
  const char32_t cur = chars[i];
  if (IsBreakingSpace(cur)) return false;  // spaces stay at the end of the line before
  if (IsClosingPunctuation(cur)) return false;
  if (IsOpeningPunctuation(prev)) return false;
  if (IsBreakingSpace(prev)) return true;
  return IsCjkBreakable(prev) || IsCjkBreakable(cur);
}

std::vector<LineSpan> BreakLines(std::span<const char32_t> chars, std::span<const float> widths, float maxWidth) {
  std::vector<LineSpan> lines;
  const std::size_t n = chars.size();
  const bool wrap = maxWidth > 0;
  auto trimmedEnd = [&](std::size_t start, std::size_t end) {
    while (end > start && IsBreakingSpace(chars[end - 1])) --end;
    return end;
  };

  std::size_t start = 0;
  std::size_t i = 0;
  float x = 0;
  // Zero can stand for "none" because a break is recorded only at i > start, which is at least 1.
  std::size_t lastBreak = 0;  // 0: none in this line yet
  while (i < n) {
    const char32_t c = chars[i];
    if (c == U'\n') {
      lines.push_back({start, trimmedEnd(start, i)});
      // Text that ends in '\n' gets a final empty line: "a\n" gives {0,1} and {2,2}.
      start = ++i;
      x = 0;
      lastBreak = 0;
      continue;
    }
    if (i > start && CanBreakBefore(chars, i)) lastBreak = i;
    const float w = i < widths.size() ? widths[i] : 0.0f;
    // The first character of a line is accepted at any width, so every line makes progress. The
    // small tolerance absorbs rounding in the summed widths.
    if (!wrap || IsBreakingSpace(c) || i == start || x + w <= maxWidth + 1e-3f) {
      x += w;
      ++i;
      continue;
    }
    // Character i does not fit: end the line at the last opportunity. Without one, closing
    // punctuation hangs past the width rather than start a line, and anything else breaks
    // between characters (never right after opening punctuation).
    std::size_t breakAt = lastBreak > start ? lastBreak : i;
    // With no earlier opportunity the line is cut at i: letters 10 wide in a width of 25 split
    // "abcdef" into "ab", "cd" and "ef".
    if (breakAt == i) {
      if (IsClosingPunctuation(c)) {
        x += w;
        ++i;
        continue;
      }
      // Moves the opening mark down to the next line. When that mark is itself the line's first
      // character it stays, since breaking there would give an empty line and the same start
      // again, without end.
      if (IsOpeningPunctuation(chars[i - 1]) && i - 1 > start) breakAt = i - 1;
    }
    lines.push_back({start, trimmedEnd(start, breakAt)});
    start = breakAt;
    while (start < n && IsBreakingSpace(chars[start])) ++start;
    // Characters between the break and the overflow now belong to the new line, so they are
    // measured again from zero.
    i = start;
    x = 0;
    lastBreak = 0;
  }
  // Runs for empty input too, which is why there is at least one line.
  lines.push_back({start, trimmedEnd(start, n)});
  return lines;
}

}  // namespace engine
