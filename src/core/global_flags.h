#pragma once
// Build constants: which platform this build is for and the names of the files it keeps.

namespace fennow::GameManagement {

class GlobalFlags {
 public:
  enum class PLATFORM : int { PC = 0, PS4 = 1, XBOX = 2, SWITCH = 3, ANDROID = 4 };

  static constexpr PLATFORM CurrentPlatform = PLATFORM::ANDROID;
  // Kept for parity with older builds; nothing reads it.
  static constexpr bool IGNORE_SAVE = false;
  static constexpr const char* SAVE_FILE_NAME = "fennow.save";
  static constexpr const char* PREF_FILE_NAME = "fennow.pref";

  // This is the mobile build: touch controls always, never the console branches.
  static constexpr bool IS_ON_CONSOLE() { return false; }
  static constexpr bool IS_MOBILE() { return true; }
};

}  // namespace fennow::GameManagement
