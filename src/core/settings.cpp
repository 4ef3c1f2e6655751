/*
 * Overwrites the scene's option values with the player's stored preferences; the delay per typed
 * character is left as it was.
 */
#include "src/core/settings.h"

namespace fennow::GameManagement {

void Settings::SetValuesFromPreferences(const UI::Preferences& p) {
  language = p.Language;
  showTextAnimations = p.ShowTextAnimations;
  movementSensitivity = p.MovementSensitivity;
  musicVolume = p.MusicVolume;
  ambientVolume = p.AmbientVolume;
  increaseTextSize = p.IncreaseGameTextSize;
}

}  // namespace fennow::GameManagement
