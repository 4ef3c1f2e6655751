// SDK start-up once per run, the start buttons, achievements, and the social service.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/files.h"
#include "engine/object/game_object.h"
#include "src/core/achievements.h"
#include "src/core/save_manager.h"
#include "src/game.h"
#include "src/platform/first_in.h"
#include "src/platform/game_center_manager.h"
#include "src/platform/main_button.h"
#include "src/platform/nimb_sdk_interface_android.h"
#include "src/platform/nimb_sdk_manager.h"
#include "src/platform/social_service.h"
#include "tests/engine/engine_fixture.h"
#include "tests/game/platform/scripted_bridge.h"

namespace {

using namespace fennow;
using gametest::ScriptedBridge;

// Covers what happens around the start of a run, from the SDK's first commands and the choice of
// menu buttons to achievements and scores. Each test gets a fresh data directory and a recording
// bridge, so save files and commands from one test do not show up in another. Components are added
// to objects built in code, and the results are read from the bridge, the log or the objects'
// active state.
class StartupTest : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    char tmpl[] = "/tmp/fennow_start_XXXXXX";
    dir = mkdtemp(tmpl);
    engine::Files::SetDataDir(dir);
    bridge = std::make_shared<ScriptedBridge>();
    NimbSDK::NimbSDKManager::SetInterface(std::make_unique<NimbSDK::NimbSDKInterfaceAndroid>(bridge));
  }
  void TearDown() override {
    NimbSDK::NimbSDKManager::SetInterface(nullptr);
    EngineTest::TearDown();
  }
  int Count(int code) const {
    int n = 0;
    for (auto& c : bridge->commands) n += c.first == code;
    return n;
  }
  std::string dir;
  std::shared_ptr<ScriptedBridge> bridge;
};

TEST_F(StartupTest, FirstInShowsTheSplashAndLogsInOncePerRunAndReportsTheRole) {
  // Two objects carry the same component, yet splash and login are counted once, so the guard
  // belongs to the run and not to the object.
  engine::GameObject::Create("SDK")->AddComponent<NimbSDK::FirstIn>();
  Frame();
  engine::GameObject::Create("SDK2")->AddComponent<NimbSDK::FirstIn>();  // a later scene's copy
  Frame();
  EXPECT_EQ(Count(11), 1);  // splash advertisement
  EXPECT_EQ(Count(1), 1);   // login
  ScriptedBridge::Play(R"({"type":2,"msg":"abcdefghijk"})");
  EXPECT_TRUE(log_.Contains("登录成功,进入游戏..."));
  ASSERT_EQ(Count(39), 1);
  EXPECT_NE(bridge->commands.back().second.find("宇宙无敌超级厉害帮"), std::string::npos);
  // Matches just the first digit, since the rest of the time differs from run to run.
  EXPECT_NE(bridge->commands.back().second.find("\"roleCreateTime\":1"), std::string::npos);  // filled with the clock
}

TEST_F(StartupTest, MainButtonShowsTheButtonsThatFitTheSaveFile) {
  // The pass without a save must come first, because the file written in the second pass stays in
  // the directory.
  for (bool hasSave : {false, true}) {
    if (hasSave) engine::Files::WriteAtomic(NimbSDK::MainButton::saveFilePath(), "{}");
    std::vector<engine::GameObject*> b;
    for (const char* n : {"start", "options", "continue", "new", "continueOptions"})
      b.push_back(engine::GameObject::Create(n));
    auto* host = engine::GameObject::Create("Buttons");
    host->SetActive(false);
    auto* mb = host->AddComponent<NimbSDK::MainButton>();
    mb->startButton = b[0], mb->OptionsButton = b[1], mb->ContinueButton = b[2], mb->NewGame = b[3],
    mb->ContinueOptionsButton = b[4];
    host->SetActive(true);
    // Buttons 0 and 1 belong to a fresh start and 2 to 4 to an existing save. Index 2 with a save
    // compares true with true and must be active; index 0 with a save must be hidden.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b[i]->activeSelf(), (i >= 2) == hasSave) << b[i]->name << " save " << hasSave;
  }
}

TEST_F(StartupTest, AchievementsLogOncePerUnlockOnlyForValueOne) {
  auto* go = engine::GameObject::Create("GM");
  auto* save = go->AddComponent<GameManagement::SaveSystem::SaveManager>();
  save->flags.Add("mint", 0);
  save->flags.Add("other", 0);
  go->AddComponent<GameManagement::Achievements>();
  Frame();
  // Neither call may unlock anything: mint has the right name but the value 2, and other has the
  // value 1 but no achievement.
  save->SetFlag("mint", 2);
  save->SetFlag("other", 1);
  EXPECT_FALSE(log_.Contains("has been unlocked"));
  save->SetFlag("mint", 1);
  EXPECT_TRUE(log_.Contains("[Achievements] 'A Fresh Drink' has been unlocked!"));
}

TEST_F(StartupTest, GameCenterWithoutSceneObjectStillWorksAndKeepsAchievements) {
  GameCenterManager* gc = GameCenterManager::GetInstance();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(GameCenterManager::GetInstance(), gc);
  gc->ShowLeaderboard();  // not iOS: nothing happens
  gc->ReportProcess("first_tea", 100);
  EXPECT_TRUE(log_.Contains("成就完成！"));
  // The report is not listed at once by the service; 70 frames, a little over a second at 60 a
  // second, give it time to arrive.
  Frame(70);
  EXPECT_EQ(SocialService::Current().LoadAchievements(), std::vector<std::string>{"first_tea"});
  gc->SaveScores(12);
  EXPECT_TRUE(log_.Contains("提交排行榜成功！"));
}

}  // namespace
