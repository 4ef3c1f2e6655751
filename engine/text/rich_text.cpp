/*
 * Turns text with inline tags into a flat list of characters, each carrying its own style.
 * ParseRichText looks for '<', asks ReadTag whether a known tag starts there, and flushes the text
 * before it in the current style before the tag changes that style. Bold, wave and shake are
 * counters, while colour and size are stacks, so closing an inner tag brings back the outer style.
 * Unknown tags stay in the text as written; a known tag with a bad value is logged and removed.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class TagKind { None, Bold, Color, Size, Wave, Shake };

struct Tag {
  TagKind kind = TagKind::None;
  bool closing = false;
  std::string value;
  std::size_t length = 0;  // bytes of the whole tag
};

// Reads a tag at s[pos] == '<'. Returns kind None when it is not one of ours.
Tag ReadTag(std::string_view s, std::size_t pos) {
  Tag tag;
  const std::size_t close = s.find('>', pos);
  if (close == std::string_view::npos) return tag;
  std::string_view body = s.substr(pos + 1, close - pos - 1);
  // Keeps a stray '<' from pairing with a distant '>': a body over 64 bytes is plain text.
  if (body.size() > 64) return tag;
  if (!body.empty() && body[0] == '/') {
    tag.closing = true;
    body.remove_prefix(1);
  }
  std::string_view name = body;
  std::string_view value;
  const std::size_t eq = body.find('=');
  if (eq != std::string_view::npos) {
    name = body.substr(0, eq);
    value = body.substr(eq + 1);
    // Strips one matching pair of quotes. The size test keeps a lone quote from serving as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.substr(1, value.size() - 2);
  }
  if (name == "b") tag.kind = TagKind::Bold;
  else if (name == "color") tag.kind = TagKind::Color;
  else if (name == "size") tag.kind = TagKind::Size;
  else if (name == "wave") tag.kind = TagKind::Wave;
  else if (name == "shake") tag.kind = TagKind::Shake;
  else return tag;
  const bool wantsValue = tag.kind == TagKind::Color || tag.kind == TagKind::Size;
  // A closing tag must have no '=', and an opening tag must have one exactly when it is a colour
  // or size. So "<color>", "<b=1>" and "</size=3>" all stay as text.
  if (tag.closing ? eq != std::string_view::npos : wantsValue != (eq != std::string_view::npos)) {
    tag.kind = TagKind::None;
    return tag;
  }
  tag.value = std::string(value);
  tag.length = close - pos + 1;
  return tag;
}

// Style in force at the current position. Counters rather than flags let "<b><b>x</b>y</b>" keep y
// bold.
struct StyleState {
  int bold = 0, wave = 0, shake = 0;
  std::vector<Color> colors;
  std::vector<float> sizes;  // 0 = label size; negative = a factor of the label size
};

}  // namespace

// Accepts the names below, in lower case only, or '#' with 3, 6 or 8 hex digits; on failure *out
// is left alone. "#f80" gives red 1, green 8/15 (about 0.53) and blue 0, with alpha 1.
bool ParseColor(std::string_view text, Color* out) {
  struct Named {
    const char* name;
    Color color;
  };
  static const Named kNames[] = {
      {"white", {1, 1, 1, 1}},      {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
      {"green", {0, 1, 0, 1}},      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}}};
  for (const auto& n : kNames)
    if (text == n.name) {
      *out = n.color;
      return true;
    }
  if (text.empty() || text[0] != '#') return false;
  text.remove_prefix(1);
  int v[8];
  // Must come before the loop, which would otherwise write past the eight entries of v.
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if ((v[i] = HexDigit(text[i])) < 0) return false;
  if (text.size() == 3) {
    *out = Color{v[0] / 15.0f, v[1] / 15.0f, v[2] / 15.0f, 1};
    return true;
  }
  auto byte = [&](int i) { return static_cast<float>(v[i] * 16 + v[i + 1]) / 255.0f; };
  *out = Color{byte(0), byte(2), byte(4), text.size() == 8 ? byte(6) : 1.0f};
  return true;
}

bool RichText::HasEffects() const {
  for (const auto& c : chars)
    if (c.effects) return true;
  return false;
}

std::u32string RichText::Plain() const {
  std::u32string s;
  s.reserve(chars.size());
  for (const auto& c : chars) s.push_back(c.c);
  return s;
}

RichText ParseRichText(std::string_view text, bool markup, std::string_view context) {
  RichText out;
  StyleState st;
  std::size_t literalStart = 0;
  // Emits the bytes from literalStart to end in the current style, so it has to run before a tag
  // alters st. Cuts fall at tag edges, which are ASCII, so no UTF-8 sequence is split.
  auto flush = [&](std::size_t end) {
    if (end <= literalStart) return;
    const std::u32string cps = DecodeUtf8(text.substr(literalStart, end - literalStart));
    RichChar rc;
    rc.bold = st.bold > 0;
    rc.effects = static_cast<std::uint8_t>((st.wave > 0 ? kEffectWave : 0) | (st.shake > 0 ? kEffectShake : 0));
    // A negative alpha is the marker pushed for an unknown colour with none around it; such
    // characters keep customColor unset.
    if (!st.colors.empty() && st.colors.back().a >= 0) {
      rc.customColor = true;
      rc.color = st.colors.back();
    }
    rc.size = st.sizes.empty() ? 0.0f : st.sizes.back();
    for (char32_t c : cps) {
      // Dropped so that "\r\n" counts as a single line break.
      if (c == U'\r') continue;
      rc.c = c;
      out.chars.push_back(rc);
    }
  };
  if (!markup) {
    flush(text.size());
    return out;
  }
  std::size_t pos = 0;
  while ((pos = text.find('<', pos)) != std::string_view::npos) {
    const Tag tag = ReadTag(text, pos);
    if (tag.kind == TagKind::None) {
      // literalStart stays put, so the '<' is kept as text. Moving on by one byte lets "<<b>"
      // still find the bold tag.
      ++pos;
      continue;
    }
    flush(pos);
    literalStart = pos + tag.length;
    const std::size_t tagPos = pos;
    pos = literalStart;
    switch (tag.kind) {
      // A closing tag without an opening one is ignored; a negative count would cancel the next
      // opening tag.
      case TagKind::Bold: st.bold += tag.closing ? (st.bold > 0 ? -1 : 0) : 1; break;
      case TagKind::Wave: st.wave += tag.closing ? (st.wave > 0 ? -1 : 0) : 1; break;
      case TagKind::Shake: st.shake += tag.closing ? (st.shake > 0 ? -1 : 0) : 1; break;
      case TagKind::Color: {
        if (tag.closing) {
          if (!st.colors.empty()) st.colors.pop_back();
          break;
        }
        Color c;
        if (ParseColor(tag.value, &c)) {
          st.colors.push_back(c);
        } else {
          Log::Warning("[" + std::string(context) + "] unknown colour '" + tag.value + "' in markup at byte " +
                       std::to_string(tagPos) + "; the tag is ignored");
          // Keep the colour that was current; alpha -1 marks "none".
          st.colors.push_back(st.colors.empty() ? Color{1, 1, 1, -1} : st.colors.back());
        }
        break;
      }
      case TagKind::Size: {
        if (tag.closing) {
          if (!st.sizes.empty()) st.sizes.pop_back();
          break;
        }
        const std::string& v = tag.value;
        const bool percent = !v.empty() && v.back() == '%';
        char* end = nullptr;
        const std::string num = percent ? v.substr(0, v.size() - 1) : v;
        const float f = std::strtof(num.c_str(), &end);
        // With no size open, "50%" stores -0.5, and a second "50%" inside it stores -0.25. Inside
        // a size of 40, "50%" stores 20.
        const float base = st.sizes.empty() ? 0.0f : st.sizes.back();
        // The end check rejects trailing characters, as in "12px", and !(f > 0) also catches NaN.
        // The limit of 1000 applies to percentages as well.
        if (num.empty() || end != num.c_str() + num.size() || !(f > 0) || f > 1000) {
          Log::Warning("[" + std::string(context) + "] bad size '" + v + "' in markup at byte " +
                       std::to_string(tagPos) + "; the tag is ignored");
          // Repeats the current size, so that the matching closing tag pops this entry and not an
          // outer one.
          st.sizes.push_back(base);
        } else if (percent) {
          // A factor of whatever is current: negative values mean "times the label's size".
          st.sizes.push_back(base > 0 ? base * f / 100.0f : (base < 0 ? base * f / 100.0f : -f / 100.0f));
        } else {
          st.sizes.push_back(f);
        }
        break;
      }
      case TagKind::None: break;
    }
  }
  // Emits the text after the last tag; styles left open simply run to the end.
  flush(text.size());
  return out;
}

// Counts what remains after parsing, line breaks included: "<b>ab</b>" is 2 with markup and 9
// without.
int CountRichCharacters(std::string_view text, bool markup) {
  return static_cast<int>(ParseRichText(text, markup).chars.size());
}

}  // namespace engine
