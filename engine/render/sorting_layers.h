#pragma once
// Sorting layers: named bands of the draw order, back to front. The default list is
//   "Background", "Default", "Foreground", "Effects", "UI"
// and a game may replace it once at start. An unknown name sorts as "Default" (with a warning,
// once per name).

#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static void Set(std::vector<std::string> backToFront);
  static const std::vector<std::string>& Names();
  // Position of the layer in the list ("Default" for unknown names).
  static int IndexOf(const std::string& name);
};

}  // namespace engine
