#pragma once
// ArtSheet: lays every sprite of some asset folders out on one page, with an animated walk strip
// under it, so anyone can see the whole shared set at a glance (the "ArtSheet" scene).

#include <string>
#include <vector>

#include "engine/object/component.h"

namespace fennow {

class ArtSheet : public engine::Component {
 public:
  std::vector<std::string> folders;  // under the sprite folder, e.g. "ui", "fennow"
  int columns = 24;
  float cellSize = 52;      // world units per cell
  float top = 340;          // y of the first row's top edge
  std::string stripPrefix;  // e.g. "fennow/walk_horizontal_": frames _0, _1, ... side by side
  float stripHeight = 150;
  float stripY = -290;  // the strip's baseline

  void Awake() override;

  int placedCount() const { return placed; }

 private:
  void Place(const std::string& spritePath, float x, float y, float box);
  int placed = 0;
};

}  // namespace fennow
