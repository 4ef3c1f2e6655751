/*
 * Keeps one table of layer names, indexed by layer number, and looks it up in both directions.
 */
#include "engine/scene/layers.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    n[5] = "UI";
    return n;
  }();
  return names;
}
// Name returns a reference, so an out-of-range layer needs a string that outlives the call.
const std::string kNone;
}  // namespace

int Layers::FromName(std::string_view name) {
  // Unnamed slots hold empty strings, so without this check an empty name would match layer 1.
  if (name.empty()) return -1;
  auto& names = Names();
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::Name(int layer) {
  if (layer < 0 || layer >= kCount) return kNone;
  return Names()[static_cast<std::size_t>(layer)];
}

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kCount) return;
  Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace engine
