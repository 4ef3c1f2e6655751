#pragma once
// Registration pieces of the menus, called from RegisterUiTypes().

namespace fennow::UI {

void RegisterModalTypes();   // menu windows and their rows
void RegisterMenuTypes();    // splash, main menu, options

}  // namespace fennow::UI
