#pragma once
// Names of the 32 object layers, used by scene files ("layer": "UI") and layer masks.

#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int kCount = 32;
  // -1 when no layer has this name.
  static int FromName(std::string_view name);
  // Empty for an unnamed layer.
  static const std::string& Name(int layer);
  // Names a layer (the game names its own at start-up). Layer 0 is "Default", 5 is "UI".
  static void SetName(int layer, std::string name);
};

}  // namespace engine
