/*
 * Checks how story flags, location flags and the last scene move between SaveManager's memory and
 * the save file. SetFlag and SetLastScene change memory and save at once; the tests then compare
 * the raw text or read it back with SaveFile::FromJson followed by LoadVals. LoadGame goes the
 * other way and merges the file into the tables already in memory, so a schema has to be in place
 * before it runs. A file that cannot be read makes LoadGame throw, leaves memory as it was, and is
 * copied aside before the next save writes over it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "src/core/notice.h"
#include "src/core/preference_manager.h"
#include "src/core/save_file.h"
#include "src/core/save_manager.h"
#include "src/core/settings.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::GameManagement::Settings;
using fennow::GameManagement::SaveSystem::SaveFile;
using fennow::GameManagement::SaveSystem::SaveLoadError;

class SaveManagerTest : public GameTest {
 protected:
  std::string SavePath() const { return SaveManager::SavePath(); }
  // Reference files are read from the test data folder as raw text, so a difference in formatting
  // alone fails a comparison.
  std::string Expected(const std::string& name) const {
    return ReadFile(std::string(FENNOW_TEST_DATA) + "/save/" + name);
  }
};

TEST_F(SaveManagerTest, FirstStartWritesTheSchemaDefaultsInTheExactFileFormat) {
  SaveManager* save = MakeSaveManager();
  // Emptying the story table and keeping one location makes the written file independent of the
  // content schema.
  save->flags.Clear();
  save->locations = FlagTable{{"FennowHouse", 1}};
  // Without a file LoadGame saves the tables as they stand, which is why a load logs a save here.
  save->LoadGame();
  EXPECT_TRUE(log_.Contains("[SaveManager] Game data does not exist. Creating new file..."));
  EXPECT_TRUE(log_.Contains("[SaveManager] Game data saved to " + SavePath() + "."));
  EXPECT_EQ(ReadFile(SavePath()), Expected("expected_first_start.save"));
  // Loading created the preferences file too.
  EXPECT_TRUE(engine::Files::Exists(fennow::UI::PreferenceManager::FilePath()));
}

TEST_F(SaveManagerTest, FileMatchesTheHandWrittenFormatByteForByte) {
  SaveManager* save = MakeSaveManager();
  save->flags = FlagTable{{"tutorialSeen", 0}, {"hasBook", 0}, {"honey", 0}};
  save->locations = FlagTable{{"FennowHouse", 1}, {"WestForest", 1}, {"Field", 0}};
  // Each of these calls rewrites the file, so the comparison below sees the state after all four.
  save->SetFlag("tutorialSeen", 1, true);
  save->SetFlag("honey", 2, true);
  save->SetFlag("WestForest", 2, true);
  // The z of 7 is there so that a stored z would show up against the 0 expected below.
  save->SetLastScene("OttoHouse", {3.5f, -1.2f, 7.0f}, true);
  EXPECT_EQ(ReadFile(SavePath()), Expected("expected_small.save"));
  // Only x and y are kept.
  EXPECT_EQ(save->LastPosition(), engine::Vec3(3.5f, -1.2f, 0.0f));
  EXPECT_EQ(save->lastPosition.size(), 2u);
}

TEST_F(SaveManagerTest, ASavedGameLoadsBackIntoAFreshManager) {
  SaveManager* first = MakeSaveManager();
  first->LoadGame();
  first->SetFlag("malotesWool", 2, true);
  first->SetFlag("Villa", 1, true);
  // -12.25 and 4.0 are exact in binary, so the position can be compared for equality after the
  // round trip through text.
  first->SetLastScene("Lagoon", {-12.25f, 4.0f, 0.0f}, true);

  // The second manager plays the next start of the game: it holds only the schema defaults until
  // LoadGame reads what the first one wrote.
  SaveManager* second = MakeSaveManager();
  log_.Clear();
  second->LoadGame();
  EXPECT_TRUE(log_.Contains("[SaveManager] Game data exists at " + SavePath() + ". Loading..."));
  EXPECT_TRUE(log_.Contains("[SaveManager] Game data has succesfully loaded."));
  // A name found only in the file or only in the schema would log a warning, so silence means that
  // both hold the same names.
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Warning, "[SaveManager]"));
  EXPECT_EQ(second->flags, first->flags);
  EXPECT_EQ(second->locations, first->locations);
  EXPECT_EQ(second->GetFlag("malotesWool"), 2);
  EXPECT_EQ(second->GetFlag("Villa"), 1);
  EXPECT_EQ(second->LastScene(), "Lagoon");
  EXPECT_EQ(second->LastPosition(), engine::Vec3(-12.25f, 4.0f, 0.0f));
  EXPECT_TRUE(second->LastFlipped());
}

TEST_F(SaveManagerTest, SavingAndLoadingLogEachStep) {
  SaveManager* save = MakeSaveManager();
  save->flags = FlagTable{{"hasBook", 1}};
  save->locations = FlagTable{{"Field", 2}, {"Plaza", 0}};
  save->SaveGame();
  // The key and value lists are JSON documents of their own, stored as strings in the outer one.
  // That is why each is logged with its own list member before the complete text.
  for (const char* line : {"In GenericDictionary, this is the original: {hasBook: 1}",
                           "In GenericDictionary, this is the output: {Field: 2, Plaza: 0}",
                           "////// SaveFile, JSONs saved, flag_keys: {\n    \"list\": [\n        \"hasBook\"",
                           "////// SaveFile, JSONs saved, flag_vals: {\n    \"list\": [\n        1",
                           "////// INSIDE SaveGame, savedJSON is: {\n    \"flag_keys\""})
    EXPECT_TRUE(log_.Contains(line)) << line;
  log_.Clear();
  save->LoadGame();
  // [2, 0] are the values of Field and Plaza without their names; names and values are kept in two
  // lists and matched by position.
  for (const char* line : {"////// INSIDE LoadGame, savedJSON is: {\n    \"flag_keys\"",
                           "////// SaveFile, Dictionaries Populated, tempVals: [2, 0]",
                           "////// INSIDE LoadGame, save is: SaveFile{Flags: {hasBook: 1}"})
    EXPECT_TRUE(log_.Contains(line)) << line;
}

TEST_F(SaveManagerTest, SettingTheSameValueStillRaisesTheEventAndRewritesTheFile) {
  SaveManager* save = MakeSaveManager();
  std::vector<std::string> heard;
  save->OnFlagChange.Subscribe([&](const std::string& name) { heard.push_back(name); });
  save->SetFlag("hasBook", 0, true);
  // With the file gone between two identical calls, finding it again at the end proves that the
  // second call wrote it although the value stayed the same.
  ASSERT_TRUE(engine::Files::Remove(SavePath()));
  save->SetFlag("hasBook", 0, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"hasBook", "hasBook"}));
  EXPECT_TRUE(engine::Files::Exists(SavePath()));
}

TEST_F(SaveManagerTest, ListenersRunBeforeTheSaveAndMaySetFurtherFlags) {
  SaveManager* save = MakeSaveManager();
  // The listener below reads the file, so one has to exist before the first change.
  save->SaveGame();
  std::vector<std::string> seen;
  save->OnFlagChange.Subscribe([&](const std::string& name) {
    // The file still holds the value from before this change.
    SaveFile onDisk = SaveFile::FromJson(ReadFile(SavePath()));
    // LoadVals has to run before Flags is read: it fills the tables from the nested key and value
    // texts.
    onDisk.LoadVals();
    seen.push_back(name + "=" + std::to_string(*onDisk.Flags.Find(name)));
    // This inner call runs its own event and save before the outer call gets to its save. The
    // inner event carries tutorialSeen, so the check on the name ends the recursion after one
    // level.
    if (name == "hasBook") save->SetFlag("tutorialSeen", 1, true);
  });
  log_.Clear();
  save->SetFlag("hasBook", 1, true);
  EXPECT_EQ(seen, (std::vector<std::string>{"hasBook=0", "tutorialSeen=0"}));
  // One save for each SetFlag call: a call made from inside a listener is not merged with the one
  // around it.
  EXPECT_EQ(log_.Count("[SaveManager] Game data saved to "), 2);
  SaveFile final = SaveFile::FromJson(ReadFile(SavePath()));
  final.LoadVals();
  EXPECT_EQ(*final.Flags.Find("hasBook"), 1);
  EXPECT_EQ(*final.Flags.Find("tutorialSeen"), 1);
}

TEST_F(SaveManagerTest, UnknownNamesWarnAndChangeNothingUnlessSafeIsOff) {
  SaveManager* save = MakeSaveManager();
  int events = 0;
  save->OnFlagChange.Subscribe([&](const std::string&) { ++events; });

  EXPECT_FALSE(save->FlagExists("hasbook"));  // names are case-sensitive
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Warning, "[SaveManager] Tried to access flag hasbook but it does not exist."));
  // The third argument is the safe switch. With true an unknown name is refused before the event
  // and before the save, which the zero count and the absent file below confirm.
  save->SetFlag("hasbook", 1, true);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "[SaveManager] Tried to set flag hasbook but it does not exist. Due "
                            "to safe being enabled, aborting..."));
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(engine::Files::Exists(SavePath()));
  // Caught by hand instead of with EXPECT_THROW because the text of the message is checked as
  // well.
  try {
    save->GetFlag("hasbook");
    ADD_FAILURE() << "GetFlag of a missing name must throw";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "[SaveManager] Tried to get flag hasbook but it does not exist.");
  }

  // Not safe: announced and saved, but stored nowhere.
  save->SetFlag("hasbook", 1, false);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(engine::Files::Exists(SavePath()));
  EXPECT_FALSE(save->flags.Contains("hasbook"));
  // The unsafe call with the lower-case spelling did not reach the flag that differs from it only
  // in case.
  EXPECT_EQ(save->GetFlag("hasBook"), 0);
}

TEST_F(SaveManagerTest, ANameInBothTablesResolvesToTheStoryTable) {
  SaveManager* save = MakeSaveManager();
  // The name now stands in both tables, and the value 5 makes it visible if a call touches the
  // wrong one.
  save->locations.Add("hasBook", 5);
  save->SetFlag("hasBook", 1, true);
  EXPECT_EQ(save->GetFlag("hasBook"), 1);
  EXPECT_EQ(*save->locations.Find("hasBook"), 5);
  // Location flags go through the same calls.
  save->SetFlag("Plaza", 2, true);
  EXPECT_EQ(save->GetFlag("Plaza"), 2);
}

TEST_F(SaveManagerTest, TeaCountCountsOnlyFlagsThatAreExactlyOne) {
  struct Case {
    std::vector<std::pair<const char*, int>> set;
    int expected;
  };
  // In the fourth case honey, mint and dream_tea are 1 and jasmine is -1, which gives 3. Adding up
  // the values would give 2, and counting everything that is not zero would give 4.
  const std::vector<Case> cases = {
      {{}, 0},
      {{{"honey", 1}}, 1},
      {{{"honey", 2}}, 0},
      {{{"honey", 1}, {"mint", 1}, {"dream_tea", 1}, {"jasmine", -1}}, 3},
      {{{"hasBook", 1}, {"cookies", 1}}, 1},  // only tea flags count
  };
  for (const Case& c : cases) {
    // A new manager for each case, so that flags set by one case are not counted in the next.
    SaveManager* save = MakeSaveManager();
    for (auto [name, value] : c.set) save->SetFlag(name, value, true);
    EXPECT_EQ(save->GetTeaUnlocked(), c.expected) << "case with " << c.set.size() << " flags";
  }
  SaveManager* all = MakeSaveManager();
  for (const std::string& tea : all->TEA_FLAGS) all->SetFlag(tea, 1, true);
  // All names in TEA_FLAGS are 1 at this point, so the number has to follow when a tea is added to
  // or taken from that list.
  EXPECT_EQ(all->GetTeaUnlocked(), 13);
  // A schema without a tea flag counts it as locked instead of throwing.
  all->flags = FlagTable{{"honey", 1}};
  EXPECT_EQ(all->GetTeaUnlocked(), 1);
}

TEST_F(SaveManagerTest, LoadMergesAnOlderOrNewerSchema) {
  // Members are found by name, so neither their order nor the unknown somethingNew matters. The
  // file lacks some names of the schema and holds one, removedFlag, that the schema does not have.
  WriteFile(SavePath(), R"({
    "LastFlipped": true,
    "somethingNew": [1, 2, 3],
    "location_vals": "{\"list\":[2]}",
    "location_keys": "{\"list\":[\"Field\"]}",
    "flag_vals": "{\"list\":[1,1]}",
    "flag_keys": "{\"list\":[\"hasBook\",\"removedFlag\"]}",
    "LastPosition": [1.5, 2.5, 9],
    "LastScene": "Field"
  })");
  SaveManager* save = MakeSaveManager();
  // With 0 here, a flag wrongly reset by the load would look the same as one left alone.
  save->flags.Assign("tutorialSeen", 7);  // a schema default other than 0
  save->LoadGame();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "[SaveManager] Loaded game data contains flag 'removedFlag' but it "
                            "does not exist in current save schema. This flag shall be ignored "
                            "and deleted from save file."));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "[SaveManager] Loaded game data does not contain flag "
                            "'tutorialSeen', keeping default value."));
  EXPECT_EQ(save->GetFlag("hasBook"), 1);
  EXPECT_EQ(save->GetFlag("tutorialSeen"), 7);
  EXPECT_EQ(save->GetFlag("Field"), 2);
  // FennowHouse is in the schema but not in the file, so the location table follows the same merge
  // rule as the story flags.
  EXPECT_EQ(save->GetFlag("FennowHouse"), 1);
  EXPECT_EQ(save->LastScene(), "Field");
  EXPECT_TRUE(save->LastFlipped());
  // Extra position entries are kept as they were.
  EXPECT_EQ(save->lastPosition, (std::vector<float>{1.5f, 2.5f, 9.0f}));

  // Saving writes the merged tables from memory, so the dropped name leaves the file and the one
  // it lacked is added.
  save->SaveGame();
  const std::string text = ReadFile(SavePath());
  EXPECT_EQ(text.find("removedFlag"), std::string::npos);
  EXPECT_NE(text.find("tutorialSeen"), std::string::npos);
}

TEST_F(SaveManagerTest, MissingMembersKeepTheSchemaDefaults) {
  // An empty object is a valid save that holds nothing, unlike an empty file, which the damaged
  // cases reject.
  WriteFile(SavePath(), "{}");
  SaveManager* save = MakeSaveManager();
  save->lastScene = "FennowHouse";
  save->lastPosition = {4.0f, 5.0f};
  save->LoadGame();
  EXPECT_TRUE(log_.Contains("[SaveManager] Game data has succesfully loaded."));
  EXPECT_EQ(save->LastScene(), "FennowHouse");
  EXPECT_EQ(save->lastPosition, (std::vector<float>{4.0f, 5.0f}));
  EXPECT_EQ(save->flags, ContentStoryFlags());
  // One warning for each name of the schema, stories and locations alike, because the file holds
  // neither table.
  EXPECT_EQ(log_.Count("keeping default value."),
            static_cast<int>(ContentStoryFlags().size() + ContentLocations().size()));
}

TEST_F(SaveManagerTest, LoadingAppliesThePreferencesToTheSettingsOnTheSameObject) {
  WriteFile(fennow::UI::PreferenceManager::FilePath(),
            R"({"Language": "fr", "MusicVolume": 0.25, "MovementSensitivity": 0.5,
                "ShowTextAnimations": false, "IncreaseGameTextSize": true})");
  // Built by hand so that both components sit on one object; the schema then has to be applied
  // explicitly before LoadGame.
  auto* go = engine::GameObject::Create("GameManager");
  auto* settings = go->AddComponent<Settings>();
  auto* save = go->AddComponent<SaveManager>();
  ApplyContentSchema(*save);
  // There is no save file in this test, so preferences reach the settings on a first start too.
  save->LoadGame();
  EXPECT_EQ(settings->Language(), "fr");
  EXPECT_FLOAT_EQ(settings->MusicVolume(), 0.25f);
  // The file does not mention AmbientVolume, so this is the default of the preferences record
  // passing through.
  EXPECT_FLOAT_EQ(settings->AmbientVolume(), 1.0f);
  EXPECT_FLOAT_EQ(settings->MovementSensitivity(), 0.5f);
  EXPECT_FALSE(settings->ShowTextAnimations());
  EXPECT_TRUE(settings->IncreaseTextSize());
  EXPECT_FLOAT_EQ(settings->DefaultCharacterDelay(), 0.01f);  // from the scene only
}

TEST_F(SaveManagerTest, AWriteFailureKeepsThePlayerGoingAndTriesAgainAtTheNextChange) {
  SaveManager* save = MakeSaveManager();
  // Setting the unchanged value still saves, which provides a good file to compare with at the
  // end.
  save->SetFlag("hasBook", 0, true);
  const std::string lastGood = ReadFile(SavePath());
  log_.Clear();
  // The notice for the player also goes to the log under this prefix, so counting the line counts
  // how often the player was told.
  const std::string told = "[Notice] " + fennow::GameManagement::Notice::Line("save_failed");
  // A folder where the file should be: the rename over it fails; it is never replaced.
  std::filesystem::remove(SavePath());
  // The folder inside makes the directory non-empty, which a plain remove cannot delete; it must
  // still be there after the failed writes.
  std::filesystem::create_directories(SavePath() + "/inside");
  int events = 0;
  save->OnFlagChange.Subscribe([&](const std::string&) { ++events; });
  // A failed write is reported through the log, the notice and WriteFailing(), not by an
  // exception. The flag still changes in memory and its event is still raised.
  EXPECT_NO_THROW(save->SetFlag("hasBook", 1, true));
  EXPECT_NO_THROW(save->SetLastScene("Field", {1, 2, 0}, false));
  EXPECT_EQ(save->GetFlag("hasBook"), 1);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(save->WriteFailing());
  EXPECT_TRUE(std::filesystem::is_directory(SavePath() + "/inside"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[SaveManager] Could not save game data"));
  EXPECT_FALSE(log_.Contains("[SaveManager] Game data saved to "));
  // The player hears about it once, not at every change.
  EXPECT_EQ(log_.Count(told), 1);
  // The way is clear again: the next change writes everything held in memory.
  std::filesystem::remove_all(SavePath());
  save->SetFlag("honey", 1, true);
  // A successful write ends the failing state, and after that a new failure is announced again, as
  // the end of this test checks.
  EXPECT_FALSE(save->WriteFailing());
  SaveFile back = SaveFile::FromJson(ReadFile(SavePath()));
  back.LoadVals();
  // The fallback of -1 turns a missing flag into a failed comparison instead of a read through a
  // null pointer.
  EXPECT_EQ(back.Flags.Find("hasBook") ? *back.Flags.Find("hasBook") : -1, 1);
  EXPECT_EQ(back.LastScene, "Field");
  EXPECT_NE(ReadFile(SavePath()), lastGood);
  // A second failure later is told again.
  std::filesystem::remove(SavePath());
  std::filesystem::create_directories(SavePath());
  save->SetFlag("honey", 0, true);
  EXPECT_EQ(log_.Count(told), 2);
}

// ---- damaged save files ----

struct BadSave {
  // The text is a std::string because the NulBytes case holds a zero byte in the middle, where a C
  // string would end.
  const char* name;
  std::string text;
};

// A save with one member only, which a load accepts; the total length is the given number of bytes
// plus 17 for the characters around them.
std::string Big(std::size_t bytes) { return R"({"LastScene": ")" + std::string(bytes, 'a') + R"("})"; }

// The raw literals keep the backslashes that the nested JSON needs inside its strings. Names and
// values agree in number here, so a case made with With() is damaged in one member only.
const std::string kGood = R"({"flag_keys":"{\"list\":[\"hasBook\"]}","flag_vals":"{\"list\":[1]}",)"
                          R"("location_keys":"{\"list\":[\"Field\"]}","location_vals":"{\"list\":[1]}",)"
                          R"("LastScene":"Field","LastPosition":[1.0,2.0],"LastFlipped":true})";

// Finds the old value by scanning instead of parsing, so the replacement may be any text, valid
// JSON or not. The member has to be one of the names in kGood. For LastFlipped the scan starts at
// true, stops at the object's closing brace, and the new text goes between the two parts.
std::string With(const std::string& member, const std::string& value) {
  // kGood with one member's value replaced.
  std::string out = kGood;
  std::size_t at = out.find("\"" + member + "\":");
  // The 3 covers two quotes and the colon: for LastScene 9 + 3 = 12 characters are skipped, which
  // lands on the value because kGood has no space after a colon.
  std::size_t start = at + member.size() + 3;
  std::size_t end = start;
  int depth = 0;
  bool inString = false;
  for (; end < out.size(); ++end) {
    char ch = out[end];
    // Inside a string commas and brackets are plain text, and a backslash takes the next character
    // with it, so the escaped quotes of the nested lists do not end the string early.
    if (inString) {
      if (ch == '\\') ++end;
      else if (ch == '"') inString = false;
      continue;
    }
    if (ch == '"') inString = true;
    else if (ch == '[' || ch == '{') ++depth;
    else if (ch == ']' || ch == '}') {
      // A closing bracket at depth 0 belongs to the object around the member and ends the value.
      // In [1.0,2.0] the comma is met at depth 1 and passed over; the scan stops at the comma
      // after the array.
      if (depth == 0) break;
      --depth;
    } else if (ch == ',' && depth == 0) break;
  }
  return out.substr(0, start) + value + out.substr(end);
}

class DamagedSaveTest : public SaveManagerTest, public ::testing::WithParamInterface<BadSave> {};

TEST_F(SaveManagerTest, TheGoodBaseOfTheDamagedCasesLoads) {
  WriteFile(SavePath(), kGood);
  SaveManager* save = MakeSaveManager();
  save->LoadGame();
  EXPECT_EQ(save->GetFlag("hasBook"), 1);
  EXPECT_EQ(save->LastScene(), "Field");
}

TEST_P(DamagedSaveTest, LoadFailsKeepsDefaultsAndTheFileIsCopiedAsideBeforeTheNextSave) {
  const BadSave& bad = GetParam();
  WriteFile(SavePath(), bad.text);
  // A valid preferences file beside the damaged save: the language would turn to fr if the
  // preferences were applied although the load failed.
  WriteFile(fennow::UI::PreferenceManager::FilePath(), R"({"Language": "fr"})");
  auto* go = engine::GameObject::Create("GameManager");
  auto* settings = go->AddComponent<Settings>();
  auto* save = go->AddComponent<SaveManager>();
  ApplyContentSchema(*save);
  save->syncWrites = false;

  EXPECT_THROW(save->LoadGame(), SaveLoadError);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[SaveManager] Could not load game data"));
  EXPECT_FALSE(log_.Contains("succesfully loaded"));
  // Whole tables are compared because several cases hold good flags next to one bad member, and a
  // failed load may not take over even those.
  EXPECT_EQ(save->flags, ContentStoryFlags());
  EXPECT_EQ(save->locations, ContentLocations());
  EXPECT_EQ(save->LastScene(), "FennowHouse");
  EXPECT_EQ(save->lastPosition, (std::vector<float>{0.0f, 0.0f}));
  EXPECT_FALSE(save->LastFlipped());
  EXPECT_EQ(settings->Language(), "sch");  // preferences not applied
  EXPECT_EQ(ReadFile(SavePath()), bad.text) << "the file is left untouched";

  save->SetFlag("hasBook", 1, true);
  EXPECT_EQ(ReadFile(SaveManager::UnreadableCopyPath()), bad.text);
  SaveFile now = SaveFile::FromJson(ReadFile(SavePath()));
  now.LoadVals();
  EXPECT_EQ(*now.Flags.Find("hasBook"), 1);
  // Only once: later saves just write.
  save->SetFlag("hasBook", 0, true);
  // The suffix .2 is what a second copy would be named, so its absence shows that only the first
  // save made one.
  EXPECT_FALSE(engine::Files::Exists(SaveManager::UnreadableCopyPath() + ".2"));
}

// Lists that can be read but do not agree count as damage too, such as a name given twice or fewer
// values than names. Numbers are not moved to a limit as in the preferences: 3000000000 does not
// fit a 32-bit int and 1e39 does not fit a float, and both fail the load. The deeply nested cases
// must end in the same SaveLoadError, not in an exhausted call stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSaveTest,
    ::testing::Values(
        BadSave{"Empty", ""}, BadSave{"Blank", "  \n\t "}, BadSave{"Truncated", kGood.substr(0, kGood.size() / 2)},
        BadSave{"NotJson", "this is not a save"}, BadSave{"TopLevelArray", "[1, 2, 3]"},
        BadSave{"TopLevelString", "\"fennow\""}, BadSave{"KeysNotAString", With("flag_keys", "5")},
        BadSave{"KeysAnArray", With("flag_keys", R"(["hasBook"])")},
        BadSave{"KeysEmptyString", With("flag_keys", R"("")")},
        BadSave{"InnerTextNotJson", With("flag_keys", R"("{\"list\":[\"hasB")")},
        BadSave{"InnerListNotAnArray", With("flag_keys", R"("{\"list\":\"hasBook\"}")")},
        BadSave{"InnerNotAnObject", With("flag_vals", R"("[1]")")},
        BadSave{"ValueAString", With("flag_vals", R"("{\"list\":[\"1\"]}")")},
        BadSave{"ValueAFraction", With("flag_vals", R"("{\"list\":[1.5]}")")},
        BadSave{"ValueTooLarge", With("flag_vals", R"("{\"list\":[3000000000]}")")},
        BadSave{"NameANumber", With("flag_keys", R"("{\"list\":[7]}")")},
        BadSave{"FewerValuesThanNames", With("flag_vals", R"("{\"list\":[]}")")},
        BadSave{"MoreValuesThanNames", With("location_vals", R"("{\"list\":[1,2]}")")},
        BadSave{"ANameTwice", R"({"flag_keys":"{\"list\":[\"hasBook\",\"hasBook\"]}","flag_vals":"{\"list\":[1,0]}"})"},
        BadSave{"PositionOneEntry", With("LastPosition", "[1.0]")},
        BadSave{"PositionNotAnArray", With("LastPosition", R"("1,2")")},
        BadSave{"PositionHoldsAString", With("LastPosition", R"([1.0, "2"])")},
        BadSave{"PositionOutOfFloatRange", With("LastPosition", "[1e39, 0]")},
        BadSave{"FlippedNotABoolean", With("LastFlipped", R"("yes")")},
        BadSave{"SceneNotAString", With("LastScene", "42")},
        BadSave{"InvalidUtf8", With("LastScene",
                                    "\"Fi\xff\xfe"
                                    "ld\"")},
        BadSave{"NulBytes", std::string("{\"LastScene\":\"a\0b\"}", 20)},
        BadSave{"MegabytesLong", Big(3 * 1024 * 1024)},
        BadSave{"DeeplyNested", With("LastPosition", std::string(70000, '[') + std::string(70000, ']'))},
        BadSave{"DeeplyNestedInsideAList",
                With("flag_vals", "\"{\\\"list\\\": " + std::string(5000, '[') + std::string(5000, ']') + "}\"")},
        BadSave{"NumberBeyondRange", With("LastPosition", "[1e999, 0]")}),
    [](const ::testing::TestParamInfo<BadSave>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, ASecondDamagedFileNeverReplacesTheFirstCopy) {
  WriteFile(SavePath(), "first damage");
  SaveManager* a = MakeSaveManager();
  EXPECT_THROW(a->LoadGame(), SaveLoadError);
  a->SaveGame();
  // The save before this wrote a good file after putting the first damage aside. The second damage
  // now replaces that good file, and its copy goes to .2 because the first name is taken.
  WriteFile(SavePath(), "second damage");
  SaveManager* b = MakeSaveManager();
  EXPECT_THROW(b->LoadGame(), SaveLoadError);
  b->SaveGame();
  EXPECT_EQ(ReadFile(SaveManager::UnreadableCopyPath()), "first damage");
  EXPECT_EQ(ReadFile(SaveManager::UnreadableCopyPath() + ".2"), "second damage");
}

TEST_F(SaveManagerTest, ALargeButValidSaveStillLoads) {
  // Half a megabyte of scene name is odd but not damage.
  std::string text = Big(512 * 1024);
  // The size limit lies between the 512 KiB accepted here and the 3 MiB that the damaged cases
  // reject.
  WriteFile(SavePath(), text);
  SaveManager* save = MakeSaveManager();
  save->LoadGame();
  EXPECT_EQ(save->LastScene().size(), 512u * 1024u);
}

}  // namespace
}  // namespace gametest
