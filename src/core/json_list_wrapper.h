#pragma once
// A list written as a JSON object {"list": [...]}: the save file keeps each table as two of
// these, one for the names and one for the values.

#include <string>
#include <string_view>
#include <vector>

namespace fennow::GameManagement::SaveSystem {

template <typename T>
struct JsonListWrapper {
  std::vector<T> list;

  std::string ToJson(bool pretty) const;
  // Throws SaveLoadError when the text is not such an object or an entry has the wrong type.
  // A missing "list" member reads as an empty list. where names the text in messages (the save
  // member that holds it).
  static JsonListWrapper FromJson(std::string_view text, const std::string& where = {});
};

extern template struct JsonListWrapper<std::string>;
extern template struct JsonListWrapper<int>;

}  // namespace fennow::GameManagement::SaveSystem
