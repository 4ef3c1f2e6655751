/*
 * Gives a game test a running engine, a temporary data folder and known save data. GameTest's
 * constructor starts the engine and then points the file layer at the new folder; TearDown ends
 * the engine, and the destructor deletes the folder after that. The content functions supply the
 * flag and location tables that ApplyContentSchema copies into a SaveManager, either directly or
 * through MakeSaveManager. A test that needs a particular file on disk writes it before the code
 * that loads it runs.
 */
#pragma once
// A fresh headless engine per test, a fresh persistent data folder, the log captured, and the
// game's flag schema from the content plan.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/graphics.h"
#include "engine/ui/pointer_router.h"
#include "src/core/flag_table.h"
#include "src/core/save_manager.h"

namespace gametest {

using fennow::GameManagement::SaveSystem::FlagTable;
using fennow::GameManagement::SaveSystem::SaveManager;

// Every story flag of the content plan, at its default 0.
inline FlagTable ContentStoryFlags() {
  FlagTable t;
  for (const char* name : {"tutorialSeen",
                           "hasBook",
                           "basics_a",
                           "honey",
                           "ginger",
                           "lemon_verbena",
                           "lemon_balm",
                           "rooibos",
                           "chamomile",
                           "mint",
                           "rosehip",
                           "jasmine",
                           "hibiscus",
                           "cookies",
                           "dream_tea",
                           "ottoAskedHelp",
                           "ottoGoHome",
                           "hasTownMap",
                           "ottoThanked",
                           "coffeeCartComplete",
                           "postCoffeeCart",
                           "plazaOpen",
                           "stallComplete",
                           "postStall",
                           "talkedToWren",
                           "hasOrderList",
                           "stampPuzzle",
                           "talkedToBertol",
                           "lyndonInvited",
                           "boatMinigame",
                           "hadPicnic",
                           "postHadPicnic",
                           "tarWentKiting",
                           "carpetsAwake",
                           "carpetGameComplete",
                           "postCarpetGame",
                           "dreamComplete",
                           "postDream",
                           "talkedToSalamandroFirst",
                           "underwaterRace",
                           "postUnderwaterRace",
                           "malotesTalked",
                           "malotesWool",
                           "kitePause",
                           "talkedToGirlfriends",
                           "postTalkedToGirlfriends",
                           "theaterMinigame",
                           "postTheaterMinigame",
                           "postTarotMinigame",
                           "teaPartyInvite",
                           "teaPartyDone",
                           "talkedToGrandma",
                           "placeholderDone"})
    t.Add(name, 0);
  return t;
}

// The ten world-map locations with their starting values.
inline FlagTable ContentLocations() {
  // Only FennowHouse and WestForest start at 1; the other eight start at 0.
  return FlagTable{{"FennowHouse", 1}, {"WestForest", 1}, {"Field", 0},  {"Marketplace", 0},
                   {"Plaza", 0},       {"Theater", 0},    {"Lagoon", 0}, {"SalamandroHouse", 0},
                   {"Villa", 0},       {"EastForest", 0}};
}

// Replaces both tables and the resume point, so it has to come before the game is loaded: called
// afterwards, it would put the defaults back over the loaded values.
inline void ApplyContentSchema(SaveManager& save) {
  save.flags = ContentStoryFlags();
  save.locations = ContentLocations();
  save.lastScene = "FennowHouse";
  save.lastPosition = {0.0f, 0.0f};
  save.lastFlipped = false;
}

// A save file with empty flag tables whose resume point is the given scene.
inline std::string SaveResumingIn(const std::string& scene) {
  // The four tables are strings that hold JSON themselves, hence the escaped inner quotes. The
  // scene goes in as it is, so it must contain no quote or backslash; "Plaza" gives
  // "LastScene":"Plaza".
  return R"({"flag_keys":"{\"list\":[]}","flag_vals":"{\"list\":[]}","location_keys":"{\"list\":[]}",)"
         R"("location_vals":"{\"list\":[]}","LastScene":")" +
         scene + R"(","LastPosition":[0,0],"LastFlipped":false})";
}

// The screen and pointer routing as the platform sets them up when it opens, so taps reach what
// they land on.
inline void OpenScreenLikeThePlatform() {
  engine::Graphics::SetScreenSize(1280, 720);
  engine::PointerRouter::Install();
}

inline std::string MakeTempDir(const char* label) {
  // mkdtemp needs the six X at the end and overwrites them in place, so the pattern is a mutable
  // string: the label "data" gives /tmp/fennow_data_ plus six characters.
  std::string pattern = std::string("/tmp/fennow_") + label + "_XXXXXX";
  char* made = ::mkdtemp(pattern.data());
  return made ? std::string(made) : std::string("/tmp");
}

// When ReadText returns no value the caller gets the text "<missing>", so a comparison fails with
// a readable message.
inline std::string ReadFile(const std::string& path) { return engine::Files::ReadText(path).value_or("<missing>"); }
inline void WriteFile(const std::string& path, const std::string& text) {
  // ASSERT_TRUE returns from this function only: a failed write marks the test as failed, but the
  // caller carries on.
  ASSERT_TRUE(engine::Files::WriteAtomic(path, text, false));
}

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    engine::EngineConfig config;
    // Each frame counts as a sixtieth of a second however fast the test runs, so Frame(60) stands
    // for one second.
    config.fixedFrameTime = 1.0f / 60.0f;
    config.headless = true;
    engine_ = std::make_unique<engine::Engine>(config);
    dataDir_ = MakeTempDir("data");
    engine::Files::SetDataDir(dataDir_);
  }
  // A derived fixture that overrides TearDown must call this one. Otherwise engine_ would be
  // destroyed as a member, after the destructor body has already deleted the data folder.
  void TearDown() override { engine_.reset(); }
  ~GameTest() override {
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  engine::World& world() { return engine_->world(); }
  void Frame(int n = 1) { engine_->RunFrames(n); }
  std::string DataPath(const std::string& name) const { return dataDir_ + "/" + name; }

  // A bare object with a SaveManager carrying the content schema (nothing loaded yet).
  SaveManager* MakeSaveManager() {
    // The caller gets a plain pointer and does not delete it; the component belongs to this
    // object.
    auto* go = engine::GameObject::Create("SaveHolder");
    auto* save = go->AddComponent<SaveManager>();
    ApplyContentSchema(*save);
    save->syncWrites = false;  // the kill test and the bench cover the flushed path
    return save;
  }

  engine::LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
  std::string dataDir_;
};

}  // namespace gametest
