#pragma once
// The story flags, the location flags, the last scene and position of the hero, and the save
// file "fennow.save" that mirrors them. Every change of a flag or of the last scene rewrites the
// whole file at once.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "src/core/flag_table.h"
#include "src/core/save_errors.h"

namespace fennow::GameManagement::SaveSystem {

class SaveFile;

using OnFlagChangeEvent = engine::Event<const std::string&>;

class SaveManager : public engine::Component {
 public:
  // Raised after every SetFlag (before its save), with the flag's name.
  OnFlagChangeEvent OnFlagChange;

  // The schema: names and defaults are scene data on the game-manager object.
  std::string lastScene;
  std::vector<float> lastPosition{0.0f, 0.0f};
  bool lastFlipped = false;
  FlagTable flags;
  FlagTable locations;

  const std::array<std::string, 13> TEA_FLAGS{"basics_a", "honey",     "ginger",   "lemon_verbena", "lemon_balm",
                                              "rooibos",  "chamomile", "mint",     "rosehip",       "jasmine",
                                              "hibiscus", "cookies",   "dream_tea"};

  // Whether each save is flushed to the disk before it replaces the old file. Off only in
  // measurements.
  bool syncWrites = true;

  static std::string SavePath();
  // Where a save that could not be loaded is kept before the next save replaces it.
  static std::string UnreadableCopyPath();
  // Larger save files are treated as damaged.
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

  const std::string& LastScene() const { return lastScene; }
  bool LastFlipped() const { return lastFlipped; }
  // (x, y, 0); (0, 0, 0) means none was stored.
  engine::Vec3 LastPosition() const;

  // Writes the file. Throws SaveWriteError when it cannot; the old file is then untouched.
  void SaveGame();
  // SaveGame for a change of the game's state: a failure does not reach the caller. The new
  // values stay in memory, the last good file stays on disk, the reason is logged, the player
  // is told once (until a save works again), and the next change tries again.
  bool SaveAfterChange();
  // True while the latest save attempt failed.
  bool WriteFailing() const { return writeFailing; }
  // Reads the file, or creates it from the schema when there is none, then applies the
  // preferences to the Settings on this object. Throws SaveLoadError for a file that cannot be
  // read, parsed or paired up: the schema defaults stay in memory, the preferences are not
  // applied, and the damaged file is copied aside before the next save replaces it.
  void LoadGame();

  bool FlagExists(const std::string& flag) const;
  // Throws std::out_of_range for a name in neither table.
  int GetFlag(const std::string& flag) const;
  // The value is stored and the event raised even when it equals the old value. A save that
  // cannot be written does not stop the caller (SaveAfterChange).
  void SetFlag(const std::string& flag, int value, bool safe = true);
  void SetLastScene(const std::string& sceneName, engine::Vec3 position, bool flipped);
  // How many tea flags are exactly 1.
  int GetTeaUnlocked() const;

  // Before the menu offers anything: a save file that cannot be read is copied aside (once: a
  // copy with the same bytes is used again), so nothing can overwrite its only copy. kept is the
  // copy's path, or the file's own when not even a copy could be made (copied false: then
  // nothing may delete or replace it). Nothing at all when there is no save file or it reads well.
  struct SetAside {
    std::string why;
    std::string kept;
    bool copied = false;
  };
  static std::optional<SetAside> SetAsideUnreadableSave();

  // True after LoadGame met a damaged file, until the copy aside has been made.
  bool LoadFailed() const { return loadFailed; }

  // The merge of a loaded table into a schema table: known names take the loaded value, unknown
  // names are dropped, names the file lacks keep their defaults (each with its warning).
  static void LoadFlags(const FlagTable& loaded, FlagTable& target);

 private:
  void ApplyPreferences();

  bool loadFailed = false;
  bool writeFailing = false;
};

}  // namespace fennow::GameManagement::SaveSystem
