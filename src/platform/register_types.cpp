#include "engine/scene/registry.h"
#include "src/game.h"

namespace fennow {

void RegisterPlatformTypes() {
  [[maybe_unused]] engine::ComponentRegistry& reg = engine::Registry();
}

}  // namespace fennow
