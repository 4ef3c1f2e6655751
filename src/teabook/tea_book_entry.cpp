/*
 * Loads the localized tea texts of one language. Load checks the language code, reads the file and
 * hands its text to Parse, which returns the records in file order. A failure of the whole file is
 * logged and gives nullopt, while a bad record is logged and left out.
 */
#include "src/teabook/tea_book_entry.h"

#include <cctype>

#include "engine/core/files.h"
#include "engine/core/json_reader.h"
#include "engine/core/log.h"

namespace fennow::TeaBook {

namespace {
constexpr engine::JsonLimits kLimits{1024 * 1024, 8};
}

std::optional<TeaBookEntryContentWrapper> TeaBookEntryContentWrapper::Parse(const std::string& text,
                                                                            const std::string& source) {
  engine::JsonReader in(source);
  const engine::JsonValue entries = in.Parse(text, kLimits) ? in.RootObject().Member("Entries") : engine::JsonValue();
  // Checked only if parsing raised no error, so one broken file is not reported twice.
  if (!in.HasErrors() && !entries.IsArray()) entries.TypeError("an array of entries");
  if (in.HasErrors()) {
    engine::Log::Error("[TeaBook] " + in.Summary());
    return std::nullopt;
  }
  // A damaged entry costs only that entry: its page shows no text.
  TeaBookEntryContentWrapper out;
  entries.ForEach([&](const engine::JsonValue& e) {
    // Each record collects errors in its own list, so a fault in one neither drops the others nor
    // marks the whole file as failed.
    engine::JsonErrors entryErrors(source);
    const engine::JsonValue entry = e.ReportingTo(&entryErrors);
    TeaBookEntryContent c;
    if (!entry.IsObject()) entry.TypeError("an object with the strings id, title, leftText and rightText");
    for (auto [key, field] : {std::pair{"id", &c.id}, std::pair{"title", &c.title}, std::pair{"leftText", &c.leftText},
                              std::pair{"rightText", &c.rightText}})
      if (entry.IsObject()) entry.Member(key).ReadString(field);
    if (entryErrors.HasErrors()) engine::Log::Error("[TeaBook] " + entryErrors.Summary());
    else out.Entries.push_back(std::move(c));
  });
  return out;
}

std::optional<TeaBookEntryContentWrapper> TeaBookEntryContentWrapper::Load(const std::string& language) {
  // The code becomes a folder name, so only letters and digits pass: "sch" is accepted, "zh-TW" is
  // refused for its hyphen.
  for (char ch : language)
    if (!std::isalnum(static_cast<unsigned char>(ch))) {
      engine::Log::Error("[TeaBook] Invalid language code '" + language + "'.");
      return std::nullopt;
    }
  std::string path = engine::Files::AssetPath("Text/" + language + "/TeaBook.json");
  auto text = engine::Files::ReadText(path, kLimits.maxBytes);
  if (!text) {
    engine::Log::Error("[TeaBook] Could not read " + path + " (missing, unreadable or larger than " +
                       engine::JsonReader::SizeText(kLimits.maxBytes) + ").");
    return std::nullopt;
  }
  return Parse(*text, path);
}

}  // namespace fennow::TeaBook
