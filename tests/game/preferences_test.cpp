/*
 * Runs the preferences code against a real file: a test puts text at Path(), calls the static
 * PreferenceManager functions, then checks the returned record, the captured log and the bytes
 * left on disk. Three kinds of input are kept apart. Absent members keep their defaults, numbers
 * out of range move to the nearest limit with a warning, and text that is not a valid record
 * throws PreferencesError. The last test hands a record on to the Settings component.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/files.h"
#include "src/core/preference_manager.h"
#include "src/core/settings.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::UI::PreferenceManager;
using fennow::UI::Preferences;
using fennow::UI::PreferencesError;

class PreferencesTest : public GameTest {
 protected:
  std::string Path() const { return PreferenceManager::FilePath(); }
};

TEST_F(PreferencesTest, FirstStartWritesTheDefaultsInTheExactFileFormat) {
  // With no file on disk this one call returns the defaults and also writes them; the log lines
  // and the file comparison below check that side effect.
  Preferences p = PreferenceManager::LoadPreferences();
  EXPECT_EQ(p, Preferences{});
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "[PreferenceManager] Did not find any saved preferences, creating new "
                            "file..."));
  EXPECT_TRUE(log_.Contains("You're in SavePreferences, Checking saved language ///////// Language is: sch"));
  // Raw text is compared, so a change in member order, spacing or number format fails here even if
  // the file would still parse to the same values.
  EXPECT_EQ(ReadFile(Path()), ReadFile(std::string(FENNOW_TEST_DATA) + "/pref/expected_default.pref"));
  // And the written file reads back as the same record.
  log_.Clear();
  EXPECT_EQ(PreferenceManager::LoadPreferences(), Preferences{});
  EXPECT_TRUE(log_.Contains("You're in LoadPreferences, Checking saved language ///////// Language is: sch"));
}

TEST_F(PreferencesTest, MembersTheFileLacksKeepTheirDefaults) {
  struct Case {
    const char* text;
    Preferences expected;
  };
  Preferences fr;
  fr.Language = "fr";
  Preferences quiet;
  // A zero volume and a false flag in the file have to be taken as real values, not as missing
  // members.
  quiet.MusicVolume = 0.0f;
  quiet.AmbientVolume = 0.5f;
  quiet.ResolutionWidth = 1920;
  quiet.Fullscreen = false;
  Preferences unknownLanguage;  // an unknown code falls back to "sch"
  const Case cases[] = {
      {R"({"Language": "fr"})", fr},
      {R"({"MusicVolume": 0, "AmbientVolume": 0.5, "ResolutionWidth": 1920,
           "Fullscreen": false, "somethingElse": [1]})",
       quiet},
      {R"({})", Preferences{}},
      {R"({"Language": "klingon"})", unknownLanguage},
  };
  for (const Case& c : cases) {
    WriteFile(Path(), c.text);
    EXPECT_EQ(PreferenceManager::LoadPreferences(), c.expected) << c.text;
  }
}

TEST_F(PreferencesTest, SetLanguageOnAMissingFileCreatesTheDefaultsThenRewritesTheLanguage) {
  // SetLanguage loads the record, changes one member and saves it, so the load step first creates
  // the file with the defaults. Both log lines below come from this one call.
  PreferenceManager::SetLanguage("ger");
  EXPECT_TRUE(log_.Contains("[PreferenceManager] Did not find any saved preferences"));
  EXPECT_TRUE(log_.Contains("You're in SetLanguage, Checking saved language ///////// Language is: ger"));
  Preferences expected;
  expected.Language = "ger";
  EXPECT_EQ(PreferenceManager::LoadPreferences(), expected);
}

TEST_F(PreferencesTest, SavedFloatsReadBackExactly) {
  Preferences p;
  // The result is one float step below 0.27f, so a file that stored a rounded 0.27 would read back
  // as a different number and fail the exact comparison.
  p.MovementSensitivity = 1.0f - 0.73f;
  p.MusicVolume = 0.1f;
  // A format with six fixed decimals would store this as 0.
  p.AmbientVolume = 1e-7f;
  PreferenceManager::SavePreferences(p);
  EXPECT_EQ(PreferenceManager::LoadPreferences(), p);
}

// The name becomes the suffix of the test name, where GoogleTest accepts only letters, digits and
// underscores.
struct BadPref {
  const char* name;
  std::string text;
};

class DamagedPrefTest : public PreferencesTest, public ::testing::WithParamInterface<BadPref> {};

TEST_P(DamagedPrefTest, LoadFailsWithoutRewritingAndASaveKeepsTheOldFileAside) {
  const BadPref& bad = GetParam();
  WriteFile(Path(), bad.text);
  EXPECT_THROW(PreferenceManager::LoadPreferences(), PreferencesError);
  // The text must survive the failed load unchanged, because the copy checked at the end can only
  // hold what is still in the file.
  EXPECT_EQ(ReadFile(Path()), bad.text);
  // SetLanguage loads first, so it fails the same way and changes nothing.
  EXPECT_THROW(PreferenceManager::SetLanguage("en"), PreferencesError);
  EXPECT_EQ(ReadFile(Path()), bad.text);
  // An options menu that writes fresh values anyway: the damaged file is kept first.
  PreferenceManager::SavePreferences(Preferences{});
  EXPECT_EQ(ReadFile(PreferenceManager::UnreadableCopyPath()), bad.text);
  // The normal path now holds the fresh record, so the load that threw at the start succeeds.
  EXPECT_EQ(PreferenceManager::LoadPreferences(), Preferences{});
}

// Types are strict: 1 is no boolean and 19.5 no whole number, so both throw instead of being
// converted. The byte c3 opens a two-byte UTF-8 sequence that 28 cannot continue. 2 << 20 is
// 2097152, which makes the last text a little over 2 MiB.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedPrefTest,
                         ::testing::Values(BadPref{"Empty", ""}, BadPref{"Truncated", R"({"Language": "fr", "Mus)"},
                                           BadPref{"NotJson", "language=fr"}, BadPref{"TopLevelArray", "[]"},
                                           BadPref{"LanguageNotAString", R"({"Language": 3})"},
                                           BadPref{"VolumeAString", R"({"MusicVolume": "loud"})"},
                                           BadPref{"FlagANumber", R"({"Fullscreen": 1})"},
                                           BadPref{"WidthAFraction", R"({"ResolutionWidth": 19.5})"},
                                           BadPref{"InvalidUtf8", "{\"Language\": \"f\xc3\x28\"}"},
                                           BadPref{"MegabytesLong",
                                                   "{\"Language\": \"" + std::string(2 << 20, 'x') + "\"}"}),
                         [](const ::testing::TestParamInfo<BadPref>& info) { return std::string(info.param.name); });

// A value out of its range is not damage: the nearest valid value, a warning naming the file and
// the member, and the file loads.
TEST_F(PreferencesTest, ValuesOutOfRangeLoadAsTheNearestValidValueWithAWarning) {
  // Exactly one of the two member pointers is set in each case, and it selects the comparison
  // below. The expected value is a double so that one column serves float and int members.
  struct Case {
    const char* text;
    const char* member;
    float Preferences::*number;
    int Preferences::*whole;
    double want;
  };
  // Some inputs do not fit the member's type at all: 1e39 is above the largest float, about
  // 3.4e38, and 99999999999 is above the largest 32-bit int. They still have to end at the limit,
  // here 1 and 16384.
  const Case cases[] = {
      {R"({"MovementSensitivity": 1})", "MovementSensitivity", &Preferences::MovementSensitivity, nullptr, 0.9},
      {R"({"MovementSensitivity": 1e999})", "MovementSensitivity", &Preferences::MovementSensitivity, nullptr, 0.9},
      {R"({"MovementSensitivity": -0.5})", "MovementSensitivity", &Preferences::MovementSensitivity, nullptr, 0},
      {R"({"MusicVolume": 7})", "MusicVolume", &Preferences::MusicVolume, nullptr, 1},
      {R"({"MusicVolume": -1e999})", "MusicVolume", &Preferences::MusicVolume, nullptr, 0},
      {R"({"AmbientVolume": 1e39})", "AmbientVolume", &Preferences::AmbientVolume, nullptr, 1},
      {R"({"ResolutionWidth": 99999999999})", "ResolutionWidth", nullptr, &Preferences::ResolutionWidth, 16384},
      {R"({"ResolutionHeight": -720})", "ResolutionHeight", nullptr, &Preferences::ResolutionHeight, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WriteFile(Path(), c.text);
    // Cleared for each case, so that a warning left by an earlier text cannot satisfy the check
    // below.
    log_.Clear();
    Preferences p = PreferenceManager::LoadPreferences();
    if (c.number) {
      EXPECT_FLOAT_EQ(p.*c.number, static_cast<float>(c.want));
    } else {
      EXPECT_EQ(p.*c.whole, static_cast<int>(c.want));
    }
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, Path() + ": " + c.member + ": out of range"));
    EXPECT_EQ(ReadFile(Path()), c.text) << "loading never rewrites the file";
  }
  // In range: no warning; the dead zone at its largest still leaves the stick some travel.
  WriteFile(Path(), R"({"MovementSensitivity": 0.9, "MusicVolume": 0})");
  log_.Clear();
  EXPECT_FLOAT_EQ(PreferenceManager::LoadPreferences().MovementSensitivity, 0.9f);
  // 0.9 and 0 are the limits themselves, so this also shows that both ends count as in range.
  EXPECT_FALSE(log_.Contains("out of range"));
}

TEST_F(PreferencesTest, SettingsTakeEverythingButResolutionAndFullscreen) {
  auto* settings = engine::GameObject::Create("S")->AddComponent<fennow::GameManagement::Settings>();
  EXPECT_EQ(settings->Language(), "sch");
  EXPECT_FALSE(settings->ShowTextAnimations());
  EXPECT_FLOAT_EQ(settings->MovementSensitivity(), 0.0f);
  Preferences p;
  p.Language = "jp";
  p.MovementSensitivity = 0.2f;
  p.ResolutionWidth = 800;
  // The delay is a field of the component, not taken from the record; setting it first shows that
  // applying preferences leaves it alone.
  settings->defaultCharacterDelay = 0.03f;
  settings->SetValuesFromPreferences(p);
  EXPECT_EQ(settings->Language(), "jp");
  // The test never sets this member of p, so the change from false to true shows that the record's
  // defaults are applied too.
  EXPECT_TRUE(settings->ShowTextAnimations());
  EXPECT_FLOAT_EQ(settings->MovementSensitivity(), 0.2f);
  EXPECT_FLOAT_EQ(settings->DefaultCharacterDelay(), 0.03f);
}

}  // namespace
}  // namespace gametest
