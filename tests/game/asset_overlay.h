#pragma once
// The game's data seen through a scratch folder: every entry of the real asset folder is linked
// in, and a test may add or take away scene files there without touching the real ones. The
// asset root points at the overlay for the fixture's life.

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/core/files.h"
#include "tests/game/game_fixture.h"

namespace gametest {

class AssetOverlay {
 public:
  AssetOverlay() : real_(engine::Files::AssetRoot()), root_(MakeTempDir("assets")) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(real_))
      if (entry.path().filename() != "scenes")
        fs::create_directory_symlink(entry.path(), root_ + "/" + entry.path().filename().string());
    fs::create_directories(root_ + "/scenes");
    for (const auto& entry : fs::directory_iterator(real_ + "/scenes"))
      fs::create_symlink(entry.path(), ScenePath(entry.path().stem().string()));
    engine::Files::SetAssetRoot(root_);
  }
  ~AssetOverlay() {
    engine::Files::SetAssetRoot(real_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  AssetOverlay(const AssetOverlay&) = delete;
  AssetOverlay& operator=(const AssetOverlay&) = delete;

  // Writes (or replaces) assets/scenes/<name>.json.
  void SetScene(const std::string& name, const std::string& text) {
    RemoveScene(name);
    std::ofstream(ScenePath(name)) << text;
  }
  void RemoveScene(const std::string& name) {
    std::error_code ec;
    std::filesystem::remove(ScenePath(name), ec);
  }

 private:
  std::string ScenePath(const std::string& name) const { return root_ + "/scenes/" + name + ".json"; }
  std::string real_;
  std::string root_;
};

}  // namespace gametest
