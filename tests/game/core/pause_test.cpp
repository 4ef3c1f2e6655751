// The pause prompt in a game scene and the minigame pause.

#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/platform/system_pointer.h"
#include "src/core/game_manager.h"
#include "src/core/minigame_menu.h"
#include "src/core/pause_manager.h"
#include "src/game.h"
#include "src/minigames/common/minigame_instructions.h"
#include "src/ui/pop_up_prompt.h"
#include "src/world/player/player_controller.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::GameManagement::GameManager;
using fennow::GameManagement::MinigameMenu;
using fennow::GameManagement::PauseManager;
using fennow::Player::PlayerController;

// Each test begins with the FrontDoorTest scene running and with a live PauseManager and hero,
// because SetUp stops the test if either is absent.
class PauseTest : public GameTest {
 protected:
  // Registration has to come before SetUp loads the scene, since the loader finds components by
  // their registered type names.
  PauseTest() { fennow::RegisterGameTypes(); }
  void SetUp() override {
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene("FrontDoorTest"));
    // LoadScene does not finish the switch by itself; the frames carry it out and let the objects
    // start before they are looked up.
    Frame(5);
    pause = world().FindObjectOfType<PauseManager>();
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(PlayerController::Instance(), nullptr);
  }
  // Holds the action for one frame and releases it for another, so two calls in a row count as two
  // separate presses.
  void PressPause() {
    engine_->input().InjectAction("Pause", true);
    Frame();
    engine_->input().InjectAction("Pause", false);
    Frame();
  }
  PauseManager* pause = nullptr;
};

TEST_F(PauseTest, PauseIsRefusedWhileTheHeroMayNotMoveAndWorksAfterwards) {
  PlayerController::Instance()->SetMovementEnabled(false);  // as a conversation does
  PressPause();
  EXPECT_FALSE(pause->inPause);
  PlayerController::Instance()->SetMovementEnabled(true);
  PressPause();
  EXPECT_TRUE(pause->inPause);
  EXPECT_FALSE(PlayerController::Instance()->GetMovementEnabled());
  EXPECT_TRUE(pause->pausePrompt->IsInFocus());
  PressPause();  // resume
  EXPECT_FALSE(pause->inPause);
  EXPECT_TRUE(PlayerController::Instance()->GetMovementEnabled());
}

TEST_F(PauseTest, QuitToMenuTearsDownTheGameManagerAndOpensTheMenu) {
  PressPause();
  ASSERT_TRUE(pause->inPause);
  pause->QuitToMenu();
  Frame(3);
  EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), "MainMenu");
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(PauseTest, MinigamePauseResumesWithACooldownAndABlockStopsIt) {
  // The scene's own pause manager has to stand aside here, so that the Pause action is answered by
  // the minigame menu alone.
  pause->inPausableScene = false;
  auto* go = engine::GameObject::Create("MinigameMenu");
  auto* menu = go->AddComponent<MinigameMenu>();
  // The prompt hangs under the menu object and exists before the first frame, so it is in place
  // when the menu starts.
  auto* promptGo = engine::GameObject::Create("Prompt", go->transform());
  promptGo->AddComponent<fennow::UI::PopUpPrompt>();
  int paused = 0, renewed = 0;
  menu->pauseFunction.AddListener([&] { ++paused; });
  menu->renewFunction.AddListener([&] { ++renewed; });
  Frame();
  PressPause();
  EXPECT_TRUE(menu->InPause());
  // The press is injected by hand because PressPause runs two frames, and the cooldown checked
  // below would be over by the time it returned.
  engine_->input().InjectAction("Pause", true);
  Frame();  // resume this frame
  EXPECT_FALSE(menu->InPause());
  EXPECT_TRUE(menu->pauseCooldown);
  engine_->input().InjectAction("Pause", false);
  Frame();
  EXPECT_FALSE(menu->pauseCooldown);  // two frame ends later
  EXPECT_EQ(std::pair(paused, renewed), std::pair(1, 1));

  // A cooldown set by hand does not run out like the one after a resume: it blocks until it is
  // cleared by hand.
  menu->SetCooldown(true);
  PressPause();
  EXPECT_FALSE(menu->InPause());
  menu->SetCooldown(false);
  PressPause();
  EXPECT_TRUE(menu->InPause());
}

TEST_F(PauseTest, MinigameMenuWaitsForTheCardAndItsExitIsTheMinigamesGiveUp) {
  pause->inPausableScene = false;
  auto* go = engine::GameObject::Create("MinigameMenu");
  auto* menu = go->AddComponent<MinigameMenu>();
  engine::GameObject::Create("Prompt", go->transform())->AddComponent<fennow::UI::PopUpPrompt>();
  int gaveUp = 0;
  menu->exitFunction.AddListener([&] { ++gaveUp; });
  auto* card = engine::GameObject::Create("Card");
  card->AddComponent<fennow::Minigames::MinigameInstructions>();
  Frame();
  PressPause();
  EXPECT_FALSE(menu->InPause()) << "nothing pauses under the instructions card";
  // Immediate destruction takes the card away before the next press, with no frame needed in
  // between.
  world().DestroyImmediate(card);
  PressPause();
  ASSERT_TRUE(menu->InPause());
  EXPECT_TRUE(engine::SystemPointerVisible()) << "the system pointer shows over the menu";
  // The scene name is kept because the exit should only raise exitFunction; with a listener that
  // merely counts, the scene must stay the same.
  const std::string scene = engine::SceneManager::Get().ActiveSceneName();
  menu->exitMinigame();
  Frame(3);
  EXPECT_EQ(gaveUp, 1);
  EXPECT_FALSE(menu->InPause());
  EXPECT_EQ(engine::SceneManager::Get().ActiveSceneName(), scene) << "the give-up travels, not the menu";
  PressPause();
  EXPECT_FALSE(menu->InPause()) << "no pausing on the way out";
}

}  // namespace
}  // namespace gametest
