/*
 * Polls the piece picker each frame until it reports the puzzle complete, then switches off the
 * cursor and the hints and starts a routine that celebrates and leaves for the target scene. A
 * second, independent component compares the screen's shape with 16:9 each frame and sets which
 * axis the canvas scales by.
 */
#include "src/minigames/stall/wren_stall_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "src/minigames/common/minigame_completion.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/common/simulated_cursos_manager.h"
#include "src/minigames/stall/stall_hints.h"
#include "src/minigames/stall/stall_piece_picker.h"

namespace fennow::Minigames::Stall {

void WrenStallManager::Awake() {
  minigameEnded = false;
  if (SimulatedCursosManager* cursors = cursorManager.Get()) cursors->toggleCursorAvailability(true);
  if (!minigameCompleteFanfare) minigameCompleteFanfare = gameObject()->GetComponent<engine::AudioSource>();
  if (engine::AudioSource* fanfare = minigameCompleteFanfare.Get()) fanfare->volume = MinigameWorld::MusicVolume();
}

void WrenStallManager::Update() {
  StallPiecePicker* picker = piecePicker.Get();
  if (minigameEnded || !picker || !picker->IsPuzzleComplete()) return;
  // The picker can go on reporting completion, so this latch is set before the routine starts;
  // later frames return early and the ending runs once.
  minigameEnded = true;
  if (SimulatedCursosManager* cursors = cursorManager.Get()) cursors->toggleCursorAvailability(false);
  if (StallHintController* hints = hintController.Get()) hints->TurnOff();
  StartRoutine(EndSequence());
}

engine::Routine WrenStallManager::EndSequence() {
  co_await CelebrateCompletion(minigameCompleteFanfare.Get());
  ReturnToWorld({flagName, flagValue, targetScene, targetPosition, beginFlipped});
}

bool WrenStallScalerHandler::MatchFor(int width, int height, float& match) {
  if (height <= 0) return false;
  // 1280x960 gives 1.33 / 1.78 = 0.75, so 0; 2400x1080 gives 1.25, so 1. There is no blending in
  // between.
  match = static_cast<float>(width) / static_cast<float>(height) / 1.7777778f < 1 ? 0.0f : 1.0f;
  return true;
}

void WrenStallScalerHandler::Awake() {
  canvas = gameObject()->GetComponent<engine::Canvas>();
  Fit();
}

// Fitting again each frame lets the canvas follow a window that is resized or rotated.
void WrenStallScalerHandler::Update() { Fit(); }

void WrenStallScalerHandler::Fit() {
  if (!canvas) return;
  engine::DisplaySize size = engine::Device::ScreenSize();
  float match = canvas->matchWidthOrHeight;
  if (!MatchFor(size.width, size.height, match)) {
    // Fit runs each frame, so the flag limits the warning to one per component.
    if (!warned) engine::Log::Warning("[WrenStallScalerHandler] The window has no height; the canvas keeps its fit.");
    warned = true;
    return;
  }
  canvas->matchWidthOrHeight = match;
}

}  // namespace fennow::Minigames::Stall
