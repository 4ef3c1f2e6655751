/*
 * Keeps one name for each of the 32 layers and translates between names, numbers and bit masks.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {
std::array<std::string, kLayerCount>& Names() {
  // Created on first call, so it is ready even for code that runs during static initialisation.
  static std::array<std::string, kLayerCount> names = [] {
    std::array<std::string, kLayerCount> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}
const std::string kEmpty;
}  // namespace

void Layers::SetName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::Error("[Layers] layer " + std::to_string(layer) + " is out of range 0..31");
    return;
  }
  Names()[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) {
  if (layer < 0 || layer >= kLayerCount) return kEmpty;
  return Names()[layer];
}

int Layers::FromName(std::string_view name) {
  const auto& names = Names();
  // Unnamed layers are skipped, and the lowest number wins when two layers share a name.
  for (int i = 0; i < kLayerCount; ++i)
    if (!names[i].empty() && names[i] == name) return i;
  Log::Warning("[Layers] unknown layer name '" + std::string(name) + "'");
  return -1;
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
  LayerMask mask = 0;
  // An unknown name gives -1, for which Bit returns 0, so the mask is unchanged.
  for (std::string_view n : names) mask |= Bit(FromName(n));
  return mask;
}

void Layers::ResetNames() {
  auto& names = Names();
  for (auto& n : names) n.clear();
  names[0] = "Default";
}

}  // namespace engine
