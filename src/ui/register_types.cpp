#include "engine/scene/registry.h"
#include "src/game.h"

namespace fennow {

void RegisterUiTypes() {
  [[maybe_unused]] engine::ComponentRegistry& reg = engine::Registry();
}

}  // namespace fennow
