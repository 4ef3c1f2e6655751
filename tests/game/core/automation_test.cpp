// The flag condition of scripts and the game's sections of the state file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/state_report.h"
#include "engine/input/script_predicates.h"
#include "src/core/game_manager.h"
#include "src/core/settings.h"
#include "src/game.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

// Checks how the "flag NAME is VALUE" condition is parsed and evaluated, and which game sections
// the state report writes. Conditions are built once from words and look up the game manager's
// data on each call, so they can exist before the manager does. MakeManager puts the settings and
// the save manager on the object before the GameManager, and the tests then change the state
// through save.
class AutomationTest : public GameTest {
 protected:
  AutomationTest() { fennow::RegisterGameTypes(); }
  void MakeManager() {
    auto* go = engine::GameObject::Create("GameManager");
    go->AddComponent<fennow::GameManagement::Settings>();
    save = go->AddComponent<SaveManager>();
    ApplyContentSchema(*save);
    save->syncWrites = false;
    go->AddComponent<fennow::GameManagement::GameManager>();
  }
  SaveManager* save = nullptr;
};

TEST_F(AutomationTest, FlagConditionChecksItsWordsAndReadsBothTables) {
  struct Bad {
    std::vector<std::string> words;
    const char* why;
  };
  for (const Bad& b : {Bad{{"flag", "hasBook", "is"}, "flag NAME is VALUE"},
                       Bad{{"flag", "hasBook", "equals", "1"}, "flag NAME is VALUE"},
                       Bad{{"flag", "hasBook", "is", "one"}, "not a whole number"},
                       Bad{{"flag", "hasBook", "is", "1x"}, "not a whole number"}}) {
    std::string error;
    EXPECT_FALSE(engine::ScriptPredicates::Build(b.words, &error));
    // Only part of the message is compared, so its wording around that part may change.
    EXPECT_NE(error.find(b.why), std::string::npos) << error;
  }
  std::string error;
  auto hasBook = engine::ScriptPredicates::Build({"flag", "hasBook", "is", "1"}, &error);
  auto forest = engine::ScriptPredicates::Build({"flag", "WestForest", "is", "1"}, &error);
  auto ghost = engine::ScriptPredicates::Build({"flag", "ghost", "is", "0"}, &error);
  ASSERT_TRUE(hasBook && forest && ghost);
  // Without a manager the condition is false; it does not fail.
  EXPECT_FALSE(hasBook());  // no game manager yet
  MakeManager();
  EXPECT_FALSE(hasBook());
  // This name is a location and hasBook a story flag; the same condition finds both.
  EXPECT_TRUE(forest());
  // A name in neither table does not count as 0, so even "is 0" is false.
  EXPECT_FALSE(ghost());
  save->SetFlag("hasBook", 1, true);
  EXPECT_TRUE(hasBook());
}

TEST_F(AutomationTest, TheStateFileCarriesFlagsResumePointAndSettings) {
  MakeManager();
  save->SetFlag("honey", 1, true);
  save->SetLastScene("Plaza", {3.5f, -1.25f, 9}, true);
  nlohmann::json state = nlohmann::json::parse(engine::StateReport::Build());
  EXPECT_EQ(state["flags"]["honey"], 1);
  // Flags that were never set are listed too, not only honey.
  EXPECT_EQ(state["flags"].size(), ContentStoryFlags().size());
  EXPECT_EQ(state["locations"]["FennowHouse"], 1);
  EXPECT_EQ(state["lastScene"], "Plaza");
  // The z of 9 is dropped, and both numbers are exact as floats, so plain equality works.
  EXPECT_EQ(state["lastPosition"], nlohmann::json::array({3.5, -1.25}));
  EXPECT_EQ(state["lastFlipped"], true);
  EXPECT_EQ(state["settings"]["language"], "sch");
}

}  // namespace
}  // namespace gametest
