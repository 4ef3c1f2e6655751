#pragma once
// The player's options as stored in "fennow.pref" (members in this order).

#include <string>

namespace fennow::UI {

struct Preferences {
  std::string Language = "sch";
  bool ShowTextAnimations = true;
  float MovementSensitivity = 0.35f;
  float AmbientVolume = 1.0f;
  float MusicVolume = 1.0f;
  int ResolutionWidth = 0;
  int ResolutionHeight = 0;
  bool Fullscreen = true;
  bool IncreaseGameTextSize = false;

  // Run before the record is filled from text: members the text lacks keep these values.
  void ResetToDefaults() { *this = Preferences{}; }

  bool operator==(const Preferences&) const = default;
};

}  // namespace fennow::UI
