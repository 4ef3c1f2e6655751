#include "src/teabook/tea_book_entry.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace fennow::TeaBook {

std::optional<TeaBookEntryContentWrapper> TeaBookEntryContentWrapper::Parse(const std::string& text,
                                                                            const std::string& source) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("Entries") || !doc["Entries"].is_array()) {
    engine::Log::Error("[TeaBook] " + source + ": expected an object with an \"Entries\" array.");
    return std::nullopt;
  }
  TeaBookEntryContentWrapper out;
  std::size_t index = 0;
  for (const nlohmann::json& e : doc["Entries"]) {
    auto member = [&](const char* name, std::string& into) {
      if (e.is_object() && e.contains(name) && e[name].is_string()) {
        into = e[name].get<std::string>();
        return true;
      }
      return false;
    };
    TeaBookEntryContent c;
    if (!(member("id", c.id) && member("title", c.title) && member("leftText", c.leftText) &&
          member("rightText", c.rightText))) {
      engine::Log::Error("[TeaBook] " + source + ": Entries[" + std::to_string(index) +
                         "] needs the strings id, title, leftText and rightText.");
    } else {
      out.Entries.push_back(std::move(c));
    }
    ++index;
  }
  return out;
}

std::optional<TeaBookEntryContentWrapper> TeaBookEntryContentWrapper::Load(const std::string& language) {
  for (char ch : language)
    if (!std::isalnum(static_cast<unsigned char>(ch))) {
      engine::Log::Error("[TeaBook] Invalid language code '" + language + "'.");
      return std::nullopt;
    }
  std::string path = engine::Files::AssetPath("Text/" + language + "/TeaBook.json");
  auto text = engine::Files::ReadText(path);
  if (!text) {
    engine::Log::Error("[TeaBook] Could not read " + path + ".");
    return std::nullopt;
  }
  return Parse(*text, path);
}

}  // namespace fennow::TeaBook
