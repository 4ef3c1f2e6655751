/*
 * Checks how dialogue text gets from a JSON file to a sentence's parameters. DialogueLoader turns
 * a text type and a file name into a path and parses the file into a DialogueWrapper, which is
 * searched by id for a list of Sentence values. Problems must not stop the game: a damaged file
 * gives an empty wrapper and a logged error, and an unknown id gives one sentence that names it.
 * Parse itself throws instead, with the place of the mistake in its message. The loader tests
 * share a fixture that points the asset root at the test data and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "src/core/preference_manager.h"
#include "src/dialogue/dialogue_loader.h"
#include "src/dialogue/sentence.h"
#include "tests/engine/temp_dir.h"

namespace {

using fennow::Dialogue::DialogueLoader;
using fennow::Dialogue::DialogueWrapper;
using fennow::Dialogue::Sentence;
using fennow::Dialogue::TextType;

// Parameters are cut at commas and each piece at "=". So "value=a=b" falls into three parts, of
// which the second is the value, and in "value=1,value=2" the later pair replaces the earlier.
TEST(SentenceTest, ParameterLookupFollowsTheCommaAndEqualsRules) {
  struct Case {
    const char* parameters;
    const char* name;
    const char* expected;
    bool warns;
  };
  const Case cases[] = {
      {"value=1", "value", "1", false},
      {"value=1,value=2", "value", "2", false},  // the last pair wins
      {"x=120,y=-40,flip=1", "y", "-40", false},
      {"other=3, value=1", "value", "", true},  // the blank belongs to the name
      {"Value=1", "value", "", true},           // case-sensitive
      {"value=a=b", "value", "a", false},       // past a second "=" is dropped
      {"value=", "value", "", false},           // present, empty
      {"value", "value", "", true},             // no "=": no value, no crash
      {"value=4,value", "value", "4", false},   // a bare name does not undo a match
      {",,value=5,", "value", "5", false},      // empty pieces are skipped
      {"", "value", "", true},
      {"value=1", "", "", true},
      {"=7", "", "7", false},
  };
  for (const Case& c : cases) {
    // A new capture for each row, so a warning from an earlier row can't satisfy a later one.
    engine::LogCapture log;
    Sentence s("flag", "hasBook", c.parameters);
    EXPECT_EQ(s.GetParameterValue(c.name), c.expected) << '"' << c.parameters << "\" / " << c.name;
    // Compared in both directions: the warning must be there when no pair matched and absent
    // otherwise. It is what tells a present but empty "value=" from a missing one, as both return
    // an empty string.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, std::string("[Sentence]Tried to find the parameter ") + c.name +
                                                          " but it doesn't exist. Returning an empty string..."),
              c.warns)
        << '"' << c.parameters << "\" / " << c.name;
  }
}

class DialogueLoaderTest : public ::testing::Test {
 protected:
  // The initialiser runs before the body, so oldRoot_ holds the earlier root by the time the new
  // one is set.
  DialogueLoaderTest() : oldRoot_(engine::Files::AssetRoot()) { engine::Files::SetAssetRoot(FENNOW_TEST_DATA); }
  // The asset root is shared by the whole process, so leaving it changed would affect later tests.
  ~DialogueLoaderTest() override { engine::Files::SetAssetRoot(oldRoot_); }
  engine::LogCapture log_;
  std::string oldRoot_;
};

TEST_F(DialogueLoaderTest, LoadsAFileAndFindsConversationsById) {
  DialogueWrapper w = DialogueLoader::LoadDialogue(TextType::Dialogue, "TestOtto");
  EXPECT_TRUE(log_.Contains("设置语言"));
  EXPECT_TRUE(log_.Contains("You're in LoadDialogue ///////// Language is: sch"));
  // Stops here on a wrong count, before the lookups depend on it.
  ASSERT_EQ(w.dialogues.size(), 3u);
  std::vector<Sentence> intro = w.GetDialogueByID("otto_intro");
  ASSERT_EQ(intro.size(), 4u);  // the first of two with the same id
  EXPECT_EQ(intro[0], Sentence("text", "哎呀，小芬诺！升降梯又卡住了。", ""));
  EXPECT_EQ(intro[2].GetParameterValue("value"), "1");
  EXPECT_EQ(intro[3].GetParameterValue("flip"), "1");
  std::vector<Sentence> thanks = w.GetDialogueByID("otto_thanks");
  ASSERT_EQ(thanks.size(), 2u);
  EXPECT_EQ(thanks[0].parameters, "");  // a missing member leaves the field empty
  EXPECT_EQ(thanks[1].content, "ottoGoHome");
  // An empty fragment matches whatever text an error has, so this says no error was logged.
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, ""));
}

TEST_F(DialogueLoaderTest, AnUnknownIdGivesOneVisibleMissingSentence) {
  DialogueWrapper w = DialogueLoader::LoadDialogue(TextType::Dialogue, "TestOtto");
  // Differs from the real id "otto_intro" only in its capital letter, so the lookup must respect
  // case.
  std::vector<Sentence> s = w.GetDialogueByID("otto_Intro");
  ASSERT_EQ(s.size(), 1u);
  // The type is empty, but the manager shows a conversation's first sentence as text whatever its
  // type, so the player still sees this.
  EXPECT_EQ(s[0], Sentence("", "MISSING ID: otto_Intro", ""));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "Could not find dialogue with ID otto_Intro"));
}

TEST_F(DialogueLoaderTest, MissingMembersLeaveFieldsEmptyWithAWarningNamingTheFile) {
  DialogueWrapper w = DialogueLoader::LoadDialogue(TextType::Interaction, "TestDesc");
  ASSERT_EQ(w.dialogues.size(), 3u);
  EXPECT_EQ(w.GetDialogueByID("kettle").size(), 1u);
  // The id exists, so the result is an empty list and not the missing-id sentence.
  EXPECT_TRUE(w.GetDialogueByID("no_sentences").empty());
  // An entry without an id is kept with an empty one instead of being dropped.
  EXPECT_EQ(w.dialogues[2].id, "");
  EXPECT_EQ(w.dialogues[2].sentences[0].type, "");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Text/sch/Interactions/TestDesc.json"));
}

TEST_F(DialogueLoaderTest, ThePlayersLanguageNeverChangesTheDialogueFolder) {
  const enginetest::TempDir scratch("dialogue-lang");
  const std::string dir = scratch.path().string();
  // Moved before the language is set, so that saved data stays in the scratch folder.
  engine::Files::SetDataDir(dir);
  fennow::UI::PreferenceManager::SetLanguage("fr");
  DialogueWrapper w = DialogueLoader::LoadDialogue(TextType::Dialogue, "TestOtto");
  // Still the text from the "sch" folder, although the player's language is now "fr".
  EXPECT_EQ(w.GetDialogueByID("otto_intro")[0].content, "哎呀，小芬诺！升降梯又卡住了。");
  EXPECT_EQ(DialogueLoader::ResourcePath(TextType::Interaction, "NPC"), "Text/sch/Interactions/NPC.json");
  // The overload with an error code doesn't throw, so trouble in clearing up can't fail the test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST_F(DialogueLoaderTest, FolderNamesAndTheLanguageTable) {
  EXPECT_EQ(DialogueLoader::typeToFolderName(TextType::Interaction), "Interactions");
  EXPECT_EQ(DialogueLoader::typeToFolderName(TextType::Dialogue), "Dialogue");
  // A value outside the enum gives an empty folder name and no crash.
  EXPECT_EQ(DialogueLoader::typeToFolderName(static_cast<TextType>(7)), "");
  EXPECT_EQ(DialogueLoader::systemToGameLanguage().size(), 8u);
  EXPECT_EQ(DialogueLoader::systemToGameLanguage().at("Portuguese"), "bpor");
}

TEST_F(DialogueLoaderTest, DamagedOrMissingFilesLogAnErrorNamingTheFileAndLookupsShowTheGap) {
  struct Case {
    TextType type;
    const char* file;
  };
  const Case cases[] = {
      {TextType::Dialogue, "TestWrongType"},  {TextType::Dialogue, "TestTruncated"},
      {TextType::Dialogue, "TestBadUtf8"},    {TextType::Dialogue, "TestDialoguesNotArray"},
      {TextType::Dialogue, "TestEmpty"},      {TextType::Dialogue, "NoSuchFile"},
      {TextType::Interaction, "TestOtto"},  // right name, wrong folder
      {static_cast<TextType>(9), "TestOtto"}, {TextType::Dialogue, ""},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    // Each bad file is loaded both ways: TryLoadDialogue reports failure through an empty
    // optional, while LoadDialogue hands back a wrapper without conversations.
    EXPECT_FALSE(DialogueLoader::TryLoadDialogue(c.type, c.file).has_value()) << c.file;
    DialogueWrapper w = DialogueLoader::LoadDialogue(c.type, c.file);
    EXPECT_TRUE(w.dialogues.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("[DialogueLoader]"))) << c.file;
    // The row with an empty name is left out, because an empty fragment would match whichever
    // error was logged.
    if (*c.file) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.file)) << c.file;
    }
    // The empty wrapper can still be searched, so callers get something to show even when the file
    // failed to load.
    EXPECT_EQ(w.GetDialogueByID("a")[0].content, "MISSING ID: a");
  }
}

// The message gives the path to the wrong value, counted from 0: "dialogues[0].sentences[0]" is
// the first sentence of the first conversation.
TEST(DialogueParseTest, WrongTypesAnywhereAreErrorsThatSayWhere) {
  struct Case {
    const char* text;
    const char* where;
  };
  const Case cases[] = {
      {R"([])", "expected a JSON object at the top, got an array"},
      {R"({"dialogues": [5]})", "dialogues[0]: expected an object, got a number"},
      {R"({"dialogues": [{"id": 3}]})", "dialogues[0].id: expected a string, got a number"},
      {R"({"dialogues": [{"id": "a", "sentences": "hi"}]})", "dialogues[0].sentences: expected an array"},
      {R"({"dialogues": [{"id": "a", "sentences": [null]}]})", "dialogues[0].sentences[0]: expected an object"},
      {R"({"dialogues": [{"id": "a", "sentences": [{"parameters": ["v=1"]}]}]})",
       "dialogues[0].sentences[0].parameters: expected a string, got an array"},
  };
  for (const Case& c : cases) {
    try {
      DialogueLoader::Parse(c.text);
      // Reached only when Parse accepts the text; a failure recorded here doesn't stop the
      // remaining rows.
      ADD_FAILURE() << c.text;
    } catch (const std::runtime_error& e) {
      // Looks for a fragment, so the message may say more around it; some rows leave out the "got"
      // part.
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
    }
  }
}

}  // namespace
