/*
 * Feeds the pointer its mode and axes once per frame while it is enabled, and hides it while it is
 * not. Update does not show the pointer again, so enabling has to go through
 * toggleCursorAvailability.
 */
#include "src/minigames/common/simulated_cursos_manager.h"

#include "engine/object/game_object.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/minigame_input.h"

namespace fennow::Minigames {

void SimulatedCursosManager::Update() {
  engine::GameObject* pointer = simulatedCursor.Get();
  if (!cursorEnabled) {
    if (pointer && pointer->activeSelf()) pointer->SetActive(false);
    return;
  }
  CursorMovement* movement = cursorMovement.Get();
  if (!movement) return;
  movement->cursorMode = MinigameInput::Steering() ? CursorMovement::kSimulated : CursorMovement::kReal;
  // An inactive manager still calls HandleMovement, but with zero axes.
  horizontalAxis = isActive ? MinigameInput::AxisRaw("horizontal") : 0.0f;
  verticalAxis = isActive ? MinigameInput::AxisRaw("vertical") : 0.0f;
  movement->HandleMovement(horizontalAxis, verticalAxis);
}

void SimulatedCursosManager::toggleCursorAvailability(bool state) {
  cursorEnabled = state;
  if (state)
    if (engine::GameObject* pointer = simulatedCursor.Get()) pointer->SetActive(true);
}

}  // namespace fennow::Minigames
