#pragma once
// The option values the running game reads. Filled from the preferences file once, when the
// save is loaded.

#include <string>

#include "engine/object/component.h"
#include "src/core/preferences.h"

namespace fennow::GameManagement {

class Settings : public engine::Component {
 public:
  // Scene fields.
  std::string language = "sch";
  float defaultCharacterDelay = 0.01f;  // seconds per typed character
  float musicVolume = 1.0f;
  float ambientVolume = 1.0f;
  bool showTextAnimations = false;
  float movementSensitivity = 0.0f;  // stick dead zone
  bool increaseTextSize = false;

  const std::string& Language() const { return language; }
  float DefaultCharacterDelay() const { return defaultCharacterDelay; }
  float MusicVolume() const { return musicVolume; }
  float AmbientVolume() const { return ambientVolume; }
  bool ShowTextAnimations() const { return showTextAnimations; }
  void SetShowTextAnimations(bool v) { showTextAnimations = v; }
  float MovementSensitivity() const { return movementSensitivity; }
  void SetMovementSensitivity(float v) { movementSensitivity = v; }
  bool IncreaseTextSize() const { return increaseTextSize; }
  void SetIncreaseTextSize(bool v) { increaseTextSize = v; }

  void SetLanguage(const std::string& lang) { language = lang; }
  // Copies everything but the resolution and full-screen fields.
  void SetValuesFromPreferences(const UI::Preferences& preferences);
};

}  // namespace fennow::GameManagement
