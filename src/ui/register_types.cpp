#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/ui/register_ui.h"

namespace fennow {

void RegisterUiTypes() {
  [[maybe_unused]] engine::ComponentRegistry& reg = engine::Registry();
  UI::RegisterModalTypes();
  UI::RegisterMenuTypes();
  UI::RegisterTweenTypes();
}

}  // namespace fennow
