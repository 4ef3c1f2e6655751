#pragma once
// The game's fonts: one regular and one bold face (Noto Sans CJK SC by default), opened once per
// size and kept, with per-font advance caches. Metrics for layout come from here.
//
// The font file is found at start: the environment variable FENNOW_FONT (a path, optionally
// "path#faceIndex"), then FENNOW_FONT_BOLD for the bold face, then SetFontFiles(), then the
// Debian fonts-noto-cjk files. Without a bold file the regular face is emboldened.

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/text/text_layout.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFile {
  std::string path;
  long faceIndex = 0;
};

class FontLibrary final : public GlyphMetricsSource {
 public:
  static FontLibrary& Get();

  // Replaces the font files (an empty bold path means "embolden the regular face") and closes
  // every open font. Returns false and logs when the regular file does not exist.
  bool SetFontFiles(FontFile regular, FontFile bold = {});
  const FontFile& RegularFile() const { return regular_; }
  const FontFile& BoldFile() const { return bold_; }

  // Opens (once) and returns the font; nullptr with one logged error when no font can be opened.
  TTF_Font* Font(FontKey key);
  bool Available();

  float Advance(char32_t c, FontKey font) override;
  FontLineMetrics LineMetrics(FontKey font) override;

  // Closes every font (the files stay chosen).
  void CloseAll();
  std::size_t OpenFontCount() const { return fonts_.size(); }

 private:
  FontLibrary();
  ~FontLibrary() override;
  struct OpenFont {
    TTF_Font* font = nullptr;
    bool synthesizedBold = false;
    FontLineMetrics line;
    std::unordered_map<char32_t, float> advances;
  };
  OpenFont* Open(FontKey key);
  static int KeyOf(FontKey k) { return k.size * 2 + (k.bold ? 1 : 0); }

  FontFile regular_, bold_;
  std::unordered_map<int, OpenFont> fonts_;
  bool ttfReady_ = false;
  bool reportedFailure_ = false;
};

// Finds the default font files (exposed for tests and the log).
FontFile DefaultRegularFontFile();
FontFile DefaultBoldFontFile();

}  // namespace engine
