/*
 * Keeps entries in a vector in the order they were added, with a hash map from each name to its
 * position, and changes both together so that a position stays valid.
 */
#include "src/core/flag_table.h"

namespace fennow::GameManagement::SaveSystem {

FlagTable::FlagTable(std::initializer_list<Entry> entries) {
  // A name listed twice keeps its first value.
  for (const auto& e : entries) Add(e.first, e.second);
}

const int* FlagTable::Find(const std::string& name) const {
  auto it = index.find(name);
  return it == index.end() ? nullptr : &table[it->second].second;
}

// The pointer leads into the vector, so a later Add or Clear can leave it dangling.
int* FlagTable::Find(const std::string& name) {
  auto it = index.find(name);
  return it == index.end() ? nullptr : &table[it->second].second;
}

bool FlagTable::Add(std::string name, int value) {
  if (index.count(name)) return false;
  // The size before the append is the new entry's position: the third name gets 2. The name is
  // copied here before the next line moves it away.
  index.emplace(name, table.size());
  table.emplace_back(std::move(name), value);
  return true;
}

bool FlagTable::Assign(const std::string& name, int value) {
  int* slot = Find(name);
  if (!slot) return false;
  *slot = value;
  return true;
}

void FlagTable::Clear() {
  table.clear();
  index.clear();
}

std::string FlagTable::ToString() const {
  std::string out = "{";
  bool first = true;
  for (const auto& [name, value] : table) {
    if (!first) out += ", ";
    first = false;
    out += name;
    out += ": ";
    out += std::to_string(value);
  }
  out += "}";
  return out;
}

}  // namespace fennow::GameManagement::SaveSystem
