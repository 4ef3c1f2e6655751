/*
 * Keeps the flag tables and the last scene in memory and mirrors them to the save file. SetFlag
 * and SetLastScene change memory first and then save through SaveAfterChange, which turns a write
 * failure of SaveGame into a false result. LoadGame merges the file into tables that must already
 * hold the schema. When it meets a damaged file it sets loadFailed, which makes the next SaveGame
 * copy that file aside before writing over it. SetAsideUnreadableSave runs the same reading steps
 * on its own, without touching that state.
 */
#include "src/core/save_manager.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "src/core/copy_aside.h"
#include "src/core/global_flags.h"
#include "src/core/notice.h"
#include "src/core/preference_manager.h"
#include "src/core/save_file.h"
#include "src/core/settings.h"

namespace fennow::GameManagement::SaveSystem {

using engine::Files;
using engine::Log;

namespace {

// A plain copy of a table in its own order, as the save writes it.
FlagTable CopyTable(const FlagTable& table) {
  Log::Debug("In GenericDictionary, this is the original: " + table.ToString());
  FlagTable out;
  for (const auto& [name, value] : table) out.Add(name, value);
  Log::Debug("In GenericDictionary, this is the output: " + out.ToString());
  return out;
}

}  // namespace

std::string SaveManager::SavePath() { return Files::Join(Files::DataDir(), GlobalFlags::SAVE_FILE_NAME); }

std::string SaveManager::UnreadableCopyPath() { return SavePath() + ".unreadable"; }

engine::Vec3 SaveManager::LastPosition() const {
  float x = lastPosition.size() > 0 ? lastPosition[0] : 0.0f;
  float y = lastPosition.size() > 1 ? lastPosition[1] : 0.0f;
  return {x, y, 0.0f};
}

bool SaveManager::FlagExists(const std::string& flag) const {
  if (flags.Contains(flag) || locations.Contains(flag)) return true;
  Log::Warning("[SaveManager] Tried to access flag " + flag + " but it does not exist.");
  return false;
}

// Story flags are searched before locations, the same order SetFlag writes in, so a name present
// in both tables is read and written in the same place.
int SaveManager::GetFlag(const std::string& flag) const {
  if (const int* v = flags.Find(flag)) return *v;
  if (const int* v = locations.Find(flag)) return *v;
  throw std::out_of_range("[SaveManager] Tried to get flag " + flag + " but it does not exist.");
}

void SaveManager::SetFlag(const std::string& flag, int value, bool safe) {
  if (safe && !flags.Contains(flag) && !locations.Contains(flag)) {
    Log::Warning("[SaveManager] Tried to set flag " + flag +
                 " but it does not exist. Due to safe being enabled, aborting...");
    return;
  }
  if (!flags.Assign(flag, value)) locations.Assign(flag, value);
  // Raised between the change and the save, so a handler that asks GetFlag gets the new value.
  OnFlagChange.Raise(flag);
  SaveAfterChange();
}

void SaveManager::SetLastScene(const std::string& sceneName, engine::Vec3 position, bool flipped) {
  lastScene = sceneName;
  if (lastPosition.size() < 2) lastPosition.resize(2, 0.0f);
  lastPosition[0] = position.x;
  lastPosition[1] = position.y;
  lastFlipped = flipped;
  SaveAfterChange();
}

bool SaveManager::SaveAfterChange() {
  // Only SaveWriteError is caught; other exceptions reach the caller. writeFailing remembers the
  // state between calls: after three failed saves in a row the player has been shown one notice,
  // and the next good save clears the flag, so a later failure shows the notice again.
  try {
    SaveGame();
  } catch (const SaveWriteError&) {
    // SaveGame has logged the reason.
    if (!writeFailing) {
      writeFailing = true;
      Notice::ShowLine("save_failed");
    }
    return false;
  }
  if (writeFailing) {
    writeFailing = false;
    Log::Info("[SaveManager] Saving works again; the game data on disk is up to date.");
  }
  return true;
}

int SaveManager::GetTeaUnlocked() const {
  int count = 0;
  for (const std::string& tea : TEA_FLAGS)
    // A tea missing from the schema counts as locked (FlagExists warns) instead of failing the
    // caller's event.
    if (FlagExists(tea) && GetFlag(tea) == 1) ++count;
  return count;
}

void SaveManager::SaveGame() {
  const std::string path = SavePath();
  if (loadFailed && Files::Exists(path)) {
    // The file on disk could not be loaded: it may be the player's only copy of their game.
    std::string copy = CopyAside(path);
    // Throwing here, before loadFailed is cleared, means the next save tries the copy again and
    // cannot write over the file first.
    if (copy.empty()) {
      std::string why = "[SaveManager] Could not save game data to " + path +
                        ": the file there could not be loaded and could not be copied aside, so it is kept as it is.";
      Log::Error(why);
      throw SaveWriteError(why);
    }
    Log::Warning("[SaveManager] Kept the save file that could not be loaded as " + copy + ".");
  }
  // Cleared before the write: once the copy exists, a failed write must not lead to a second copy
  // at the next attempt.
  loadFailed = false;

  // The SaveFile constructor moves from its arguments and fills the list strings itself, so it
  // gets copies and the live tables stay whole.
  SaveFile save(CopyTable(flags), CopyTable(locations), lastScene, lastPosition, lastFlipped);
  const std::string text = save.ToJson();
  Log::Debug("////// INSIDE SaveGame, savedJSON is: " + text);
  std::string error;
  if (!Files::WriteAtomic(path, text, syncWrites, &error)) {
    std::string why = "[SaveManager] Could not save game data to " + path + ": " + error;
    Log::Error(why);
    throw SaveWriteError(why);
  }
  Log::Info("[SaveManager] Game data saved to " + path + ".");
}

void SaveManager::LoadGame() {
  const std::string path = SavePath();
  if (!Files::Exists(path)) {
    Log::Info("[SaveManager] Game data does not exist. Creating new file...");
    ApplyPreferences();
    SaveAfterChange();
    return;
  }
  Log::Info("[SaveManager] Game data exists at " + path + ". Loading...");
  // Everything is read into this local object first, so a fault in the save text leaves the
  // manager's own values as they were.
  SaveFile save;
  try {
    std::optional<std::string> text = Files::ReadText(path, kMaxFileBytes);
    if (!text)
      throw SaveLoadError("cannot read the file (unreadable or larger than " + std::to_string(kMaxFileBytes) +
                          " bytes)");
    Log::Debug("////// INSIDE LoadGame, savedJSON is: " + *text);
    save = SaveFile::FromJson(*text);
    save.LoadVals();
  } catch (const SaveLoadError& e) {
    loadFailed = true;
    std::string why = "[SaveManager] Could not load game data from " + path + ": " + e.what();
    Log::Error(why);
    throw SaveLoadError(why);
  }
  Log::Debug("////// INSIDE LoadGame, save is: " + save.ToString());

  // Members the file lacks keep the schema's defaults.
  if (save.hasLastScene) lastScene = save.LastScene;
  if (save.hasLastPosition) lastPosition = save.LastPosition;
  if (save.hasLastFlipped) lastFlipped = save.LastFlipped;
  LoadFlags(save.Flags, flags);
  LoadFlags(save.Locations, locations);

  // Comes after the merge, so when a damaged preferences file makes this throw, the loaded game is
  // already in memory and loadFailed stays as it was.
  ApplyPreferences();
  Log::Info("[SaveManager] Game data has succesfully loaded.");
}

std::optional<SaveManager::SetAside> SaveManager::SetAsideUnreadableSave() {
  const std::string path = SavePath();
  if (!Files::Exists(path)) return std::nullopt;
  SetAside out;
  std::string why;
  std::optional<std::string> text = Files::ReadText(path, kMaxFileBytes, &why);
  if (text) {
    try {
      SaveFile save = SaveFile::FromJson(*text, GlobalFlags::SAVE_FILE_NAME);
      save.LoadVals();
      return std::nullopt;  // it reads well
    } catch (const SaveLoadError& e) {
      why = e.what();
    }
  }
  out.why = why;
  // A copy made at an earlier start holds these very bytes already.
  for (int n = 1; text && n <= 100 && out.kept.empty(); ++n) {
    const std::string earlier = UnreadableCopyPath() + (n == 1 ? "" : "." + std::to_string(n));
    // text holds a value here, so a missing copy cannot compare equal. A save whose bytes could
    // not be read at all skips this loop and goes straight to CopyAside.
    if (Files::ReadText(earlier, kMaxFileBytes) == text) out.kept = earlier;
  }
  if (out.kept.empty()) out.kept = CopyAside(path);
  out.copied = !out.kept.empty();
  if (!out.copied) {
    out.kept = path;
    Log::Error("[SaveManager] The save file " + path + " cannot be read (" + why +
               ") and cannot be copied aside; it stays as it is and nothing replaces it.");
    return out;
  }
  Log::Warning("[SaveManager] The save file " + path + " cannot be read (" + why + "); a copy is kept as " + out.kept +
               ".");
  return out;
}

// With a schema of a = 0, b = 2 and a loaded table of a = 1, c = 5, the result is a = 1, b = 2.
// The name c is gone from the file at the next save, which writes only the names in the manager's
// tables.
void SaveManager::LoadFlags(const FlagTable& loaded, FlagTable& target) {
  for (const auto& [name, value] : loaded) {
    if (!target.Assign(name, value))
      Log::Warning("[SaveManager] Loaded game data contains flag '" + name +
                   "' but it does not exist in current save schema. This flag shall be ignored "
                   "and deleted from save file.");
  }
  for (const auto& [name, value] : target)
    if (!loaded.Contains(name))
      Log::Warning("[SaveManager] Loaded game data does not contain flag '" + name + "', keeping default value.");
}

void SaveManager::ApplyPreferences() {
  Settings* settings = gameObject() ? gameObject()->GetComponent<Settings>() : nullptr;
  UI::Preferences preferences;
  // Asked before loading, because LoadPreferences may create the file, and afterwards a damaged
  // file could not be told from a new one.
  const bool existed = Files::Exists(UI::PreferenceManager::FilePath());
  try {
    preferences = UI::PreferenceManager::LoadPreferences();
  } catch (const UI::PreferencesError&) {
    // A damaged file is the caller's error; a new file that cannot be written still leaves the
    // defaults to play with.
    if (existed) throw;
    Log::Warning("[SaveManager] The preferences file could not be created; playing with the default options.");
  }
  // After a failed creation, preferences still holds its default-constructed values. Without a
  // Settings component the options are loaded but applied to nothing.
  if (settings) settings->SetValuesFromPreferences(preferences);
}

}  // namespace fennow::GameManagement::SaveSystem
