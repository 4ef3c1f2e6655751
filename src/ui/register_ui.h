#pragma once
// Registration pieces of the menus, called from RegisterUiTypes().

namespace fennow::UI {

void RegisterModalTypes();  // menu windows and their rows
void RegisterMenuTypes();   // splash, main menu, options
void RegisterTweenTypes();  // shared tweens, fades, localised text and sprites

}  // namespace fennow::UI
