#pragma once
// What the minigames ask of the player's input, in one place: Confirm, the left pointer button
// (a touch counts), the two movement axes and whether the player steers with keys or a pad.
// Answered through the game manager's InputManager.

#include <string>

#include "engine/core/math.h"

namespace fennow::GameManagement {
class InputManager;
}

namespace fennow::Minigames::MinigameInput {

// The game's input service, or null without a game manager.
GameManagement::InputManager* Service();

bool ConfirmDown();
bool ConfirmUp();
// The left pointer button (or a finger) went down / came up this frame.
bool PointerDown();
bool PointerUp();
// A minigame pointer's select and release: the pointer button or a finger always, and Confirm
// too while the pointer is steered with the keys or a pad, so every pointer minigame plays by
// touch, by mouse and by keys or pad alike.
bool SelectDown(bool steered);
bool SelectUp(bool steered);
// Something touches the screen this frame: a finger, or the left mouse button held down (the
// mouse counts as a touch wherever a minigame looks under the player's touch).
bool AnyTouch();
// Where the player points, in window pixels (y down).
engine::Vec2 PointerScreenPosition();
// "horizontal" or "vertical", -1..1 unsmoothed.
float AxisRaw(const std::string& axis);
// True when the player is on the keys or a pad (the pointer is steered), false for mouse and touch.
bool Steering();

}  // namespace fennow::Minigames::MinigameInput
