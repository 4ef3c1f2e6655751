#pragma once
// What the menus add to headless runs: a "ui" section in --state-out (which prompts and windows
// are open, whether the main menu has the input, how visible the on-screen controls are) and the
// script conditions "prompt NAME is open|closed" and "window NAME is open|closed".

namespace fennow::UI {

void RegisterUiAutomation();

}  // namespace fennow::UI
