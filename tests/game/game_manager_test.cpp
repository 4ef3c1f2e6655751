/*
 * Checks how the game's single-instance objects come into being, replace each other and go away.
 * Three kinds are covered: GameManager, which takes its services from its own object and loads the
 * game as it is added; GameSetting, which is looked up or made on demand; and GlobalObject types,
 * which GlobalObjectManager retains until Release. Many tests check once before Frame() and again
 * after it, because destroying an object takes effect only when a frame runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "src/core/button_prompts.h"
#include "src/core/game_manager.h"
#include "src/core/game_setting.h"
#include "src/core/global_object.h"
#include "src/core/input_manager.h"
#include "src/core/preference_manager.h"
#include "src/core/save_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/core/settings.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using namespace fennow::GameManagement;
using fennow::NimbSDK::GlobalObject;
using fennow::NimbSDK::GlobalObjectManager;

class GameManagerTest : public GameTest {
 protected:
  // The game-manager object as a scene builds it: the services, then the manager.
  GameManager* MakeManagerObject(const std::string& name = "GameManager") {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<Settings>();
    go->AddComponent<ButtonPrompts>();
    go->AddComponent<SceneTransitionManager>();
    go->AddComponent<InputManager>();
    auto* save = go->AddComponent<SaveManager>();
    // The schema and syncWrites must be set before GameManager is added below, because adding it
    // loads the game at once. Set later, the schema would wipe what had just been loaded.
    ApplyContentSchema(*save);
    save->syncWrites = false;
    return go->AddComponent<GameManager>();
  }
};

TEST_F(GameManagerTest, TheFirstManagerRegistersPicksUpItsServicesAndLoadsTheGame) {
  GameManager* gm = MakeManagerObject();
  ASSERT_EQ(GameManager::Instance(), gm);
  engine::GameObject* go = gm->gameObject();
  EXPECT_EQ(gm->Settings, go->GetComponent<Settings>());
  EXPECT_EQ(gm->ButtonPrompts, go->GetComponent<ButtonPrompts>());
  EXPECT_EQ(gm->SceneTransition, go->GetComponent<SceneTransitionManager>());
  EXPECT_EQ(gm->InputManager, go->GetComponent<InputManager>());
  EXPECT_EQ(gm->SaveManager, go->GetComponent<SaveManager>());
  // The manager has moved its object to the persistent scene, which is why destroying scene 1
  // below leaves it registered.
  EXPECT_EQ(go->scene(), engine::kPersistentScene);
  EXPECT_TRUE(engine::Files::Exists(SaveManager::SavePath()));
  // Surviving the scene it came with.
  world().DestroyScene(1);
  EXPECT_EQ(GameManager::Instance(), gm);
}

TEST_F(GameManagerTest, ALaterManagerObjectRemovesItselfAndTheFirstKeepsItsState) {
  GameManager* first = MakeManagerObject();
  first->SaveManager->SetFlag("hasBook", 1, true);
  first->Settings->defaultCharacterDelay = 0.03f;

  GameManager* second = MakeManagerObject("GameManager (next scene)");
  engine::Ref<engine::GameObject> secondObject = second->gameObject();
  // Checked before the frame runs: the second manager does not take the slot even while its object
  // still exists.
  EXPECT_EQ(GameManager::Instance(), first);
  Frame();
  EXPECT_FALSE(secondObject) << "gone after its first frame";
  EXPECT_EQ(first->SaveManager->GetFlag("hasBook"), 1);
  EXPECT_FLOAT_EQ(first->Settings->DefaultCharacterDelay(), 0.03f);
}

TEST_F(GameManagerTest, DestroyingTheManagerClearsTheSlotAndTheNextOneLoadsAgain) {
  GameManager* first = MakeManagerObject();
  first->SaveManager->SetFlag("honey", 1, true);
  engine::Destroy(first->gameObject());
  Frame();
  EXPECT_EQ(GameManager::Instance(), nullptr);

  // The new object's schema sets honey back to 0, so the 1 read below can only come from the save
  // file.
  GameManager* next = MakeManagerObject();
  EXPECT_EQ(GameManager::Instance(), next);
  EXPECT_EQ(next->SaveManager->GetFlag("honey"), 1);
}

TEST_F(GameManagerTest, ALoadErrorLeavesTheManagerRegisteredWithoutPreferences) {
  WriteFile(SaveManager::SavePath(), "{ damaged");
  // This file is valid and asks for "es". The language staying "sch" below shows that a failed
  // game load stops the preferences from being applied.
  WriteFile(fennow::UI::PreferenceManager::FilePath(), R"({"Language": "es"})");
  GameManager* gm = MakeManagerObject();
  EXPECT_EQ(GameManager::Instance(), gm);
  EXPECT_NE(gm->SaveManager, nullptr);
  EXPECT_NE(gm->InputManager, nullptr);
  EXPECT_EQ(gm->Settings->Language(), "sch");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[GameManager] Loading the game failed"));
  EXPECT_TRUE(gm->SaveManager->LoadFailed());
}

TEST_F(GameManagerTest, GameSettingIsMadeWhenNoSceneHasOne) {
  GameSetting* made = GameSetting::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name, "GameSetting");
  EXPECT_EQ(made->appChannelType, GameSetting::ChannelType::XiaoMi);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "GameSettingis nothing"));
  EXPECT_EQ(GameSetting::Instance(), made);
  // Instance() has run twice by now, but only the first call had to make the object and log the
  // message.
  EXPECT_EQ(log_.Count("is nothing"), 1);
}

TEST_F(GameManagerTest, ASecondGameSettingRemovesOnlyItselfAndTheFirstIsFoundInTheScene) {
  auto* a = engine::GameObject::Create("Channel")->AddComponent<GameSetting>();
  auto* holder = engine::GameObject::Create("Other");
  auto* b = holder->AddComponent<GameSetting>();
  EXPECT_EQ(GameSetting::Instance(), a);
  // The duplicate is marked destroyed as soon as it is added, with no frame in between. Only the
  // component goes, so its holder stays, whereas a second GameManager takes its whole object with
  // it.
  EXPECT_TRUE(b->IsDestroyed());
  EXPECT_FALSE(holder->IsDestroyed());
  EXPECT_FALSE(log_.Contains("is nothing"));
  // Once the registered one is gone, the slot empties and the search runs again.
  engine::Destroy(a->gameObject());
  Frame();
  auto* c = engine::GameObject::Create("Later")->AddComponent<GameSetting>();
  EXPECT_EQ(GameSetting::Instance(), c);
}

TEST_F(GameManagerTest, EachChannelAnswersOnlyItsOwnTest) {
  using C = GameSetting::ChannelType;
  auto* s = engine::GameObject::Create("Channel")->AddComponent<GameSetting>();
  // This list, the answers below and the enum's numeric values must share one order, because
  // answer i is expected to be true exactly when the channel's value is i. Oppo, with value 1,
  // must give true at index 1 and false at the other eight. A new channel needs an entry in both
  // lists and a higher loop limit.
  const C all[] = {C::XiaoMi, C::Oppo, C::Vivo, C::TikTaok, C::_233, C::Ios, C::Huawei, C::HuaweiTest, C::NoAd};
  for (C channel : all) {
    s->appChannelType = channel;
    const bool answers[] = {s->IsXiaoMi(), s->IsOppo(),   s->IsVivo(),       s->IsTiTaok(), s->Is_233(),
                            s->IsIos(),    s->IsHuawei(), s->IsHuaweiTest(), s->IsNoAd()};
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(answers[i], static_cast<int>(channel) == i) << "channel " << static_cast<int>(channel);
  }
}

class CountingGlobal : public GlobalObject<CountingGlobal> {
 public:
  void Init() override { ++inits; }
  static inline int inits = 0;
  // Reads the slot without filling it; Instance() would make a new object and hide that the slot
  // was empty.
  static CountingGlobal* Current() { return _instance; }
};

TEST_F(GameManagerTest, GlobalObjectsAreMadeOnceRetainedAndReleased) {
  // Retained objects and the counter are static and outlast a single test, so both are cleared
  // before anything is counted.
  GlobalObjectManager::Release();
  CountingGlobal::inits = 0;
  CountingGlobal* g = CountingGlobal::Instance();
  EXPECT_EQ(CountingGlobal::Instance(), g);
  EXPECT_EQ(CountingGlobal::inits, 1);
  // Instance() retained the global by itself. The scene object passed to Retain below is counted
  // separately, by RetainedSceneObjectCount.
  EXPECT_EQ(GlobalObjectManager::RetainedObjectCount(), 1u);
  auto* kept = engine::GameObject::Create("Receiver");
  engine::Ref<engine::GameObject> keptRef = kept;
  GlobalObjectManager::Retain(kept);

  GlobalObjectManager::Release();
  EXPECT_EQ(CountingGlobal::Current(), nullptr);
  EXPECT_EQ(GlobalObjectManager::RetainedObjectCount(), 0u);
  EXPECT_EQ(GlobalObjectManager::RetainedSceneObjectCount(), 0u);
  // Release has already dropped its counts to zero, but the scene object itself is gone only after
  // this frame.
  Frame();
  EXPECT_FALSE(keptRef);
  EXPECT_NE(CountingGlobal::Instance(), nullptr);
  EXPECT_EQ(CountingGlobal::inits, 2);
  GlobalObjectManager::Release();
}

}  // namespace
}  // namespace gametest
