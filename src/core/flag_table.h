#pragma once
// A string-to-int table that keeps the order its names were added in (the order the save file
// lists them) and finds a name in constant time.

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace fennow::GameManagement::SaveSystem {

class FlagTable {
 public:
  using Entry = std::pair<std::string, int>;

  FlagTable() = default;
  FlagTable(std::initializer_list<Entry> entries);

  bool Contains(const std::string& name) const { return index.count(name) != 0; }
  const int* Find(const std::string& name) const;
  int* Find(const std::string& name);
  // Adds a new name at the end; false (and nothing changes) when the name is already there.
  bool Add(std::string name, int value);
  // Changes an existing name's value; false when the name is not there.
  bool Assign(const std::string& name, int value);
  void Clear();

  std::size_t size() const { return table.size(); }
  bool empty() const { return table.empty(); }
  const std::vector<Entry>& entries() const { return table; }
  auto begin() const { return table.begin(); }
  auto end() const { return table.end(); }

  // "{name: value, name: value}" for the log.
  std::string ToString() const;

  bool operator==(const FlagTable& o) const { return table == o.table; }

 private:
  std::vector<Entry> table;
  std::unordered_map<std::string, std::size_t> index;
};

}  // namespace fennow::GameManagement::SaveSystem
