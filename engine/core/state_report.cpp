/*
 * Keeps a list of named writer callbacks and runs them when a report is built. Sections appear in
 * registration order, and replacing a writer keeps its place.
 */
#include "engine/core/state_report.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {
std::vector<std::pair<std::string, StateReport::Writer>>& Writers() {
  static std::vector<std::pair<std::string, StateReport::Writer>> writers;
  return writers;
}
}  // namespace

void StateReport::Set(const std::string& key, Writer writer) {
  auto& w = Writers();
  for (auto& [k, fn] : w)
    if (k == key) {
      fn = std::move(writer);
      return;
    }
  w.emplace_back(key, std::move(writer));
}

void StateReport::Remove(const std::string& key) {
  std::erase_if(Writers(), [&](const auto& p) { return p.first == key; });
}

void StateReport::Clear() { Writers().clear(); }

std::string StateReport::Build() {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  // Writers must not add or remove entries while this loop walks the list. A writer that leaves
  // its section untouched yields null.
  for (auto& [key, fn] : Writers()) {
    nlohmann::json section;
    fn(section);
    out[key] = section;
  }
  return out.dump(2) + "\n";
}

}  // namespace engine
