#include "engine/scene/registry.h"
#include "src/game.h"

namespace fennow {

void RegisterDialogueTypes() {
  [[maybe_unused]] engine::ComponentRegistry& reg = engine::Registry();
}

}  // namespace fennow
