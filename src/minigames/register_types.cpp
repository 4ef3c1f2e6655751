#include "engine/scene/registry.h"
#include "src/game.h"

namespace fennow {

void RegisterMinigameTypes() {
  [[maybe_unused]] engine::ComponentRegistry& reg = engine::Registry();
}

}  // namespace fennow
