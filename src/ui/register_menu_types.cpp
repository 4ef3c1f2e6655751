// Scene registration of the splash, main menu and options window.

#include "engine/scene/registry.h"
#include "src/ui/register_ui.h"

namespace fennow::UI {

void RegisterMenuTypes() {}

}  // namespace fennow::UI
