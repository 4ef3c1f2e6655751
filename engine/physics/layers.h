#pragma once
// Object layers 0..31 with names. GameObject::layer holds the number; physics filters pairs and
// queries by it. Names are game data: the game names its layers once at start-up.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = 0xffffffffu;

class Layers {
 public:
  // Layer 0 is "Default"; the others start unnamed. Out-of-range numbers are a logged error.
  static void SetName(int layer, std::string name);
  static const std::string& Name(int layer);  // empty when unnamed or out of range
  // -1 (and a warning) for an unknown name.
  static int FromName(std::string_view name);
  // The mask of the named layers; unknown names are warned about and left out.
  static LayerMask Mask(std::initializer_list<std::string_view> names);
  static constexpr LayerMask Bit(int layer) { return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u; }
  // Forget every name but "Default" (tests).
  static void ResetNames();
};

}  // namespace engine
