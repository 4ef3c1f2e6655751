#pragma once
// The record in "fennow.save". Each table is kept as two parallel lists, each list a JSON
// document stored inside a JSON string.

#include <string>
#include <string_view>
#include <vector>

#include "src/core/flag_table.h"

namespace fennow::GameManagement::SaveSystem {

class SaveFile {
 public:
  FlagTable Flags;  // not written; rebuilt from flag_keys/flag_vals
  std::string flag_keys;
  std::string flag_vals;
  FlagTable Locations;  // not written; rebuilt from location_keys/location_vals
  std::string location_keys;
  std::string location_vals;
  std::string LastScene;
  std::vector<float> LastPosition;
  bool LastFlipped = false;

  // Which of the last three members the loaded text held; a member it lacked keeps the game's
  // own default rather than an empty value.
  bool hasLastScene = false;
  bool hasLastPosition = false;
  bool hasLastFlipped = false;

  SaveFile() = default;
  SaveFile(FlagTable flags, FlagTable locations, std::string lastScene, std::vector<float> lastPosition,
           bool lastFlipped);

  // Tables to the four list strings: story lists pretty, location lists compact.
  void SaveVals();
  // The four list strings back to tables. Throws SaveLoadError when a list is malformed or the
  // names and values do not pair up (different counts, a name twice).
  void LoadVals();

  // The whole file text (pretty), without the two tables.
  std::string ToJson() const;
  // Reads the file text into the string members. Throws SaveLoadError for text that is not a
  // JSON object or a member of the wrong type, naming the member ("LastPosition[1]: expected a
  // number, got a string"), after file when one is given. Unknown members are ignored.
  static SaveFile FromJson(std::string_view text, const std::string& file = {});

  // A one-line summary for the log.
  std::string ToString() const;
};

}  // namespace fennow::GameManagement::SaveSystem
