// The conversation test scene played in-process from the same script as the headless run; its
// screenshots (a speech bubble with Chinese text and a name box, the advance prompt, a
// description bubble, a group talk) are compared with golden images checked by eye.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/input/input_system.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_manager.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/game.h"
#include "tests/engine/render/golden.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class ConversationSceneTest : public GameTest {};

TEST_F(ConversationSceneTest, ScriptedRunMatchesTheGoldenFrames) {
  fennow::RegisterGameTypes();
  engine::Graphics::SetScreenSize(1280, 720);
  engine::InputSystem::Get().SetTouchScreenPresent(true);  // the frames show a phone's controls
  std::string text = ReadFile(std::string(FENNOW_TEST_SOURCE) + "/e2e/scripts/conversation.txt");
  ASSERT_NE(text, "<missing>");
  engine::ScriptParseResult parsed =
      engine::ParseScript(text, "conversation.txt", &engine::InputSystem::Get().actions());
  ASSERT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors.front());
  engine::ScriptRunner runner(*engine_, std::move(parsed.script));
  std::vector<std::string> compared;
  runner.SetScreenshotHandler([&](const std::string& path, std::string*) {
    std::string name = "conversation_" + std::filesystem::path(path).stem().string();
    SDL_Surface* frame = engine::Graphics::RenderOffscreen(1280, 720);
    if (!frame) return false;
    EXPECT_GOLDEN(frame, name);
    compared.push_back(name);
    return true;
  });
  ASSERT_TRUE(engine::SceneManager::Get().LoadScene("ConversationTest"));
  for (int i = 0; i < 60 * 90 && !runner.Finished(); ++i) Frame();
  EXPECT_TRUE(runner.Finished());
  EXPECT_FALSE(runner.Failed()) << runner.Failure();
  EXPECT_EQ(compared.size(), 5u);
}

}  // namespace
}  // namespace gametest
