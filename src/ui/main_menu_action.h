/*
 * Explicit numbers keep each action's value independent of declaration order.
 */
#pragma once

namespace fennow::MainMenu {

enum class MainMenuAction : int { StartGame = 0, Exit = 1, Continue = 2, Options = 3, NewGame = 4 };

}  // namespace fennow::MainMenu
