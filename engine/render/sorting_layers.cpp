/*
 * Keeps one list of layer names for the whole program and turns a name into its position there.
 * Set replaces the list, so an index obtained earlier may then mean another layer.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

#include "engine/core/log.h"

namespace engine {
namespace {
std::vector<std::string>& List() {
  static std::vector<std::string> names{"Background", "Default", "Foreground", "Effects", "UI"};
  return names;
}
}  // namespace

void SortingLayers::Set(std::vector<std::string> backToFront) {
  // IndexOf falls back on the position of "Default", so the list must contain it: {"A", "B"}
  // becomes {"Default", "A", "B"}, and A moves to 1.
  if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
    backToFront.insert(backToFront.begin(), "Default");
  List() = std::move(backToFront);
}

const std::vector<std::string>& SortingLayers::Names() { return List(); }

int SortingLayers::IndexOf(const std::string& name) {
  const auto& names = List();
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return static_cast<int>(it - names.begin());
  static std::set<std::string> warned;
  if (warned.insert(name).second)
    Log::Warning("[SortingLayers] unknown sorting layer '" + name + "', drawn as Default");
  return static_cast<int>(std::find(names.begin(), names.end(), "Default") - names.begin());
}

}  // namespace engine
