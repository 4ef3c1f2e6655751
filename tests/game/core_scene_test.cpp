// The game-manager object as scene data: its services and the flag schema come from the file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_file.h"
#include "engine/scene/scene_loader.h"
#include "src/core/game_manager.h"
#include "src/core/game_setting.h"
#include "src/core/save_manager.h"
#include "src/core/settings.h"
#include "src/game.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using namespace fennow::GameManagement;

// Loads scene text straight into the test world without the scene manager, so a test can look at
// the exact error messages.
class CoreSceneTest : public GameTest {
 protected:
  CoreSceneTest() { fennow::RegisterGameTypes(); }

  // Loads scene text into the world; returns the errors.
  std::vector<std::string> Load(const std::string& text) {
    // Parsing reports one error and preparing fills a list. Either failure returns before the
    // commit, so a rejected text adds no objects to the world. An empty result means the load
    // succeeded.
    std::string error;
    auto file = engine::SceneFile::Parse(text, "test.json", &error);
    if (!file) return {error};
    std::vector<std::string> errors;
    auto blueprint = engine::Blueprint::PrepareScene(*file, errors);
    if (!blueprint) return errors;
    // The batch encloses the whole commit, so the file's objects enter the world as one group.
    world().BeginBatch();
    blueprint->Commit(nullptr);
    world().EndBatch();
    return errors;
  }
};

// The services come before the GameManager component that hands them out, and the flag table lives
// here as data instead of in code.
const char* kManagerScene = R"({
  "objects": [
    { "name": "GameManager",
      "components": [
        { "type": "Settings", "fields": { "defaultCharacterDelay": 0.03 } },
        { "type": "ButtonPrompts" },
        { "type": "SceneTransitionManager" },
        { "type": "InputManager" },
        { "type": "SaveManager", "fields": {
            "lastScene": "FennowHouse", "lastPosition": [0, 0], "lastFlipped": false,
            "flags": [["tutorialSeen", 0], ["hasBook", 0], ["honey", 0]],
            "locations": [["FennowHouse", 1], ["WestForest", 1], ["Field", 0]] } },
        { "type": "GameManager" }
      ] },
    { "name": "Channel", "components": [ { "type": "GameSetting", "fields": { "appChannelType": "NoAd" } } ] }
  ]
})";

TEST_F(CoreSceneTest, TheManagerObjectFromAFileCarriesItsSchemaAndLoadsTheGame) {
  ASSERT_EQ(Load(kManagerScene), std::vector<std::string>{});
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  ASSERT_NE(gm->SaveManager, nullptr);
  ASSERT_NE(gm->InputManager, nullptr);
  EXPECT_FLOAT_EQ(gm->Settings->DefaultCharacterDelay(), 0.03f);
  // Compares the whole table, so a missing, extra or reordered flag fails as well as a wrong
  // value.
  EXPECT_EQ(gm->SaveManager->flags, (FlagTable{{"tutorialSeen", 0}, {"hasBook", 0}, {"honey", 0}}));
  // WestForest is listed under locations and not under flags, so GetFlag has to answer for both
  // tables.
  EXPECT_EQ(gm->SaveManager->GetFlag("WestForest"), 1);
  // Starting the manager is enough to put a save file on disk; the test itself never asks for a
  // save.
  EXPECT_TRUE(engine::Files::Exists(SaveManager::SavePath()));
  EXPECT_TRUE(GameSetting::Instance()->IsNoAd());
}

TEST_F(CoreSceneTest, ABadSchemaFailsTheFileWithAClearError) {
  struct Case {
    const char* flags;
    const char* message;
  };
  // In order: a repeated name, a value that is not whole, a pair without its value, an object in
  // place of a list, and a number above the signed 32-bit limit of 2147483647.
  const Case cases[] = {
      {R"([["a", 0], ["a", 1]])", "listed twice"},
      {R"([["a", 0.5]])", "pair"},
      {R"([["a"]])", "pair"},
      {R"({"a": 0})", "pairs"},
      {R"([["a", 3000000000]])", "32-bit"},
  };
  for (const Case& c : cases) {
    std::string text =
        std::string(R"({"objects": [{"name": "M", "components": [{"type": "SaveManager", "fields": {"flags": )") +
        c.flags + "}}]}]}";
    std::vector<std::string> errors = Load(text);
    // Stops here when there are no errors, because the next line reads the first one.
    ASSERT_FALSE(errors.empty()) << c.flags;
    EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
  }
}

}  // namespace
}  // namespace gametest
