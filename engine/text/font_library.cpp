/*
 * Chooses a regular and a bold font file, opens them through SDL_ttf once per size and weight, and
 * supplies the advances and line metrics that layout needs. Font, Advance and LineMetrics all go
 * through Open, whose cache also remembers files that failed to open. Without a font the metrics
 * are estimated from the requested size, so layout still gets numbers to work with. Emptying the
 * cache closes the fonts, so a TTF_Font pointer obtained earlier must not be used after CloseAll
 * or a successful SetFontFiles.
 */
#include "engine/text/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

// Face 2 of the Noto Sans CJK collections is the Simplified Chinese one.
constexpr long kScFace = 2;

// Splits at the last '#', and only when nothing but digits follow it, so "a#b.ttf" stays a whole
// path. "x.ttc#0" gives face 0, while a plain "x.ttc" gets kScFace.
FontFile ParseFontChoice(const char* choice) {
  FontFile f;
  std::string s = choice ? choice : "";
  const auto hash = s.rfind('#');
  if (hash != std::string::npos && hash + 1 < s.size() &&
      s.find_first_not_of("0123456789", hash + 1) == std::string::npos) {
    f.faceIndex = std::strtol(s.c_str() + hash + 1, nullptr, 10);
    s.resize(hash);
  } else if (s.size() > 4 && s.compare(s.size() - 4, 4, ".ttc") == 0) {
    f.faceIndex = kScFace;
  }
  f.path = s;
  return f;
}

FontFile FirstExisting(std::initializer_list<const char*> candidates) {
  // The error_code overload keeps exists() from throwing; a path that cannot be checked counts as
  // absent and the next candidate is tried.
  std::error_code ec;
  for (const char* c : candidates)
    if (std::filesystem::exists(c, ec)) return ParseFontChoice(c);
  return {};
}

}  // namespace

FontFile DefaultRegularFontFile() {
  if (const char* env = std::getenv("FENNOW_FONT"); env && *env) return ParseFontChoice(env);
  return FirstExisting({"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Regular.otf",
                        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc"});
}

FontFile DefaultBoldFontFile() {
  if (const char* env = std::getenv("FENNOW_FONT_BOLD"); env && *env) return ParseFontChoice(env);
  if (const char* env = std::getenv("FENNOW_FONT"); env && *env) return {};  // embolden the override
  return FirstExisting(
      {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
       "/usr/share/fonts/opentype/noto/NotoSansCJKsc-Bold.otf", "/usr/share/fonts/truetype/noto/NotoSansCJK-Bold.ttc"});
}

FontLibrary& FontLibrary::Get() {
  static FontLibrary* library = new FontLibrary();  // lives for the process: fonts outlast engines
  return *library;
}

FontLibrary::FontLibrary() : regular_(DefaultRegularFontFile()), bold_(DefaultBoldFontFile()) {}

FontLibrary::~FontLibrary() { CloseAll(); }

// Both paths are checked before anything changes, so a missing regular file leaves the current
// fonts open and chosen. A missing bold file is only a warning.
bool FontLibrary::SetFontFiles(FontFile regular, FontFile bold) {
  std::error_code ec;
  if (regular.path.empty() || !std::filesystem::exists(regular.path, ec)) {
    Log::Error("[FontLibrary] font file not found: '" + regular.path + "'");
    return false;
  }
  if (!bold.path.empty() && !std::filesystem::exists(bold.path, ec)) {
    Log::Warning("[FontLibrary] bold font file not found: '" + bold.path + "'; the regular face is emboldened");
    bold = {};
  }
  // Cache keys hold size and weight but no path, so fonts from the old files must go before the
  // new files are stored.
  CloseAll();
  regular_ = std::move(regular);
  bold_ = std::move(bold);
  reportedFailure_ = false;
  return true;
}

void FontLibrary::CloseAll() {
  for (auto& [key, f] : fonts_)
    if (f.font) TTF_CloseFont(f.font);
  fonts_.clear();
}

FontLibrary::OpenFont* FontLibrary::Open(FontKey key) {
  // Clamped before the lookup, so sizes 0 and 1 share one cache entry.
  key.size = std::clamp(key.size, 1, 1000);
  auto it = fonts_.find(KeyOf(key));
  // An entry with a null font records a failed open; the file is not tried again until the cache
  // is emptied.
  if (it != fonts_.end()) return it->second.font ? &it->second : nullptr;
  if (!ttfReady_) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
      Log::Error(std::string("[FontLibrary] cannot start the font rasteriser: ") + TTF_GetError());
      return nullptr;
    }
    ttfReady_ = true;
  }
  OpenFont f;
  const bool useBoldFile = key.bold && !bold_.path.empty();
  const FontFile& file = useBoldFile ? bold_ : regular_;
  if (!file.path.empty()) f.font = TTF_OpenFontIndex(file.path.c_str(), key.size, file.faceIndex);
  if (!f.font) {
    if (!reportedFailure_) {
      Log::Error("[FontLibrary] cannot open the font '" + file.path + "' (face " + std::to_string(file.faceIndex) +
                 "): " + TTF_GetError() + ". Set FENNOW_FONT to a font file.");
      reportedFailure_ = true;
    }
    fonts_.emplace(KeyOf(key), OpenFont{});
    return nullptr;
  }
  if (key.bold && !useBoldFile) {
    TTF_SetFontStyle(f.font, TTF_STYLE_BOLD);
    f.synthesizedBold = true;
  }
  TTF_SetFontHinting(f.font, TTF_HINTING_LIGHT);
  f.line.ascent = static_cast<float>(TTF_FontAscent(f.font));
  // SDL_ttf reports the descent as a negative number below the baseline; it is stored here as a
  // positive distance.
  f.line.descent = static_cast<float>(-TTF_FontDescent(f.font));
  f.line.height = static_cast<float>(TTF_FontHeight(f.font));
  return &fonts_.emplace(KeyOf(key), std::move(f)).first->second;
}

TTF_Font* FontLibrary::Font(FontKey key) {
  OpenFont* f = Open(key);
  return f ? f->font : nullptr;
}

bool FontLibrary::Available() { return Font(FontKey{}) != nullptr; }

float FontLibrary::Advance(char32_t c, FontKey key) {
  OpenFont* f = Open(key);
  // Estimate without a font: half the size for characters below U+2E80, the full size for the
  // rest. At size 20, 'a' advances 10 and an ideograph 20.
  if (!f) return static_cast<float>(key.size) * (c < 0x2E80 ? 0.5f : 1.0f);
  auto it = f->advances.find(c);
  if (it != f->advances.end()) return it->second;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(f->font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  const float a = static_cast<float>(advance);
  f->advances.emplace(c, a);
  return a;
}

FontLineMetrics FontLibrary::LineMetrics(FontKey key) {
  OpenFont* f = Open(key);
  if (!f) {
    const float s = static_cast<float>(key.size);
    // At size 20 this gives an ascent of 17.6, a descent of 2.4 and a line height of 24.
    return {s * 0.88f, s * 0.12f, s * 1.2f};
  }
  return f->line;
}

}  // namespace engine
