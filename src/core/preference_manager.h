#pragma once
// Reads and writes "fennow.pref". Usable with no game manager alive (menus use it directly).

#include <stdexcept>
#include <string>
#include <string_view>

#include "src/core/preferences.h"

namespace fennow::UI {

// The preferences file exists but cannot be read or parsed, or could not be written.
class PreferencesError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class PreferenceManager {
 public:
  static std::string FilePath();
  // Where an unreadable preferences file is kept before a write replaces it.
  static std::string UnreadableCopyPath();

  // The stored record, or a freshly written default one when there is no file. Throws
  // PreferencesError when the file is there but unreadable; the file is not touched then.
  static Preferences LoadPreferences();
  // Writes the record (atomically: a crash leaves the old file or the new one). An existing file
  // that cannot be parsed is first copied aside. Throws PreferencesError on a write failure.
  static void SavePreferences(const Preferences& preferences);
  static void SetLanguage(const std::string& language);

  // The file's text for a record, and the record for a text. Throws PreferencesError for text
  // that is not an object of the record's members or a member of the wrong type, naming file and
  // member; a number out of its range loads as the nearest valid value with a warning.
  static std::string ToJsonText(const Preferences& preferences);
  static Preferences ParsePreferences(std::string_view text, const std::string& file = {});

  // Language codes the game has resources for.
  static bool IsKnownLanguage(std::string_view code);

  // Files larger than this are treated as damaged.
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

 private:
  static Preferences Read(std::string_view text, const std::string& file, bool warn);
};

}  // namespace fennow::UI
