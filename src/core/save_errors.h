#pragma once
// What SaveManager passes out when the save file cannot be read or written.

#include <stdexcept>
#include <string>

namespace fennow::GameManagement::SaveSystem {

// The save file exists but cannot be read, parsed or paired up.
class SaveLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The save file could not be written; the old file is still on disk.
class SaveWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace fennow::GameManagement::SaveSystem
