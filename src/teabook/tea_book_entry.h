#pragma once
// One tea of the book: its two page pictures, its flag, and its localized texts.

#include <optional>
#include <string>
#include <vector>

namespace fennow::TeaBook {

struct TeaBookEntryContent {
  std::string id;
  std::string title;
  std::string leftText;
  std::string rightText;
};

struct TeaBookEntryContentWrapper {
  std::vector<TeaBookEntryContent> Entries;

  // The text file of a language: Text/<language>/TeaBook.json. None (logged) when missing or
  // unreadable; records missing a member are skipped with an error.
  static std::optional<TeaBookEntryContentWrapper> Load(const std::string& language);
  static std::optional<TeaBookEntryContentWrapper> Parse(const std::string& text, const std::string& source);
};

struct TeaBookEntry {
  std::string PageLineart;  // sprite of the page before the tea is collected
  std::string PageColor;    // sprite of the page once it is
  std::string Id;           // the tea's flag
  std::optional<TeaBookEntryContent> Content;
};

}  // namespace fennow::TeaBook
