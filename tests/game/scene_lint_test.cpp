// Every scene and prefab under assets/ loads cleanly with the game's component types: no unknown
// types or fields, no wrong values, no dangling references.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"
#include "src/game.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;

class SceneLintTest : public GameTest {
 protected:
  SceneLintTest() { fennow::RegisterGameTypes(); }

  // Names of the JSON files in a folder under the asset root, prefabs with their sub-folders.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    const fs::path root = fs::path(engine::Files::AssetRoot()) / folder;
    if (!fs::exists(root)) return names;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      names.push_back(fs::relative(e.path(), root).replace_extension().generic_string());
    }
    return names;
  }
  // A game that ships a missing or damaged picture or sound still plays (it draws nothing, or
  // plays as silence), but the data must have none.
  void ExpectEveryPictureAndSound() {
    for (const engine::LogEntry& e : log_.Entries())
      if (e.level >= engine::LogLevel::Warning &&
          (e.text.find("draws nothing") != std::string::npos || e.text.find("plays as silence") != std::string::npos))
        ADD_FAILURE() << e.text;
  }
};

TEST_F(SceneLintTest, EveryScene) {
  const auto names = Names("scenes");
  EXPECT_FALSE(names.empty());
  for (const std::string& name : names) {
    std::string error;
    auto file = engine::SceneFile::Read(engine::Files::AssetPath("scenes/" + name + ".json"),
                                        "assets/scenes/" + name + ".json", &error);
    ASSERT_NE(file, nullptr) << error;
    std::vector<std::string> errors;
    log_.Clear();
    EXPECT_NE(engine::Blueprint::PrepareScene(*file, errors), nullptr) << name;
    for (const std::string& e : errors) ADD_FAILURE() << e;
    ExpectEveryPictureAndSound();
  }
}

TEST_F(SceneLintTest, EveryPrefab) {
  for (const std::string& name : Names("prefabs")) {
    std::vector<std::string> errors;
    log_.Clear();
    engine::Blueprint::PreparePrefab(name, errors);
    // A path that starts with "/" names a root of the scene the prefab is placed in (the hero, the
    // minigame): on its own the prefab cannot reach it, and EveryScene checks it where it is placed.
    std::erase_if(errors, [](const std::string& e) { return e.find(": no object at '/") != std::string::npos; });
    for (const std::string& e : errors) ADD_FAILURE() << name << ": " << e;
    ExpectEveryPictureAndSound();
  }
}

}  // namespace
}  // namespace gametest
