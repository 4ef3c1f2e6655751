// Every prompt as the player sees it, compared with golden images checked by eye: the options
// window, both first-start hints and the new-game question over the main menu, the pause prompt
// over a walkable scene, the minigame menu over the gears. Titles and button labels must sit on their own plates,
// readable.

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/pointer_router.h"
#include "src/game.h"
#include "tests/engine/render/golden.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

class PromptGoldenTest : public GameTest {
 protected:
  PromptGoldenTest() {
    fennow::RegisterGameTypes();
    OpenScreenLikeThePlatform();
  }
  // Plays the script in the scene; each "screenshot NAME" is compared with golden "prompt_NAME",
  // cut to the prompt (or the options window) in the middle of the screen, so the scene behind it
  // may change its art without touching these references.
  void Play(const char* scene, const std::string& script) {
    engine::ScriptParseResult parsed = engine::ParseScript(script, scene, &engine::InputSystem::Get().actions());
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    engine::ScriptRunner runner(*engine_, std::move(parsed.script));
    runner.SetScreenshotHandler([&](const std::string& path, std::string*) {
      SDL_Surface* frame = engine::Graphics::RenderOffscreen(1280, 720);
      if (!frame) return false;
      SDL_Rect area = path == "options" ? SDL_Rect{314, 64, 652, 592} : SDL_Rect{366, 226, 548, 266};
      SDL_Surface* cut = SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, frame->format->format);
      if (!cut) return false;
      SDL_BlitSurface(frame, &area, cut, nullptr);
      EXPECT_GOLDEN(cut, "prompt_" + path);
      SDL_FreeSurface(cut);
      compared_.push_back(path);
      return true;
    });
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene(scene));
    for (int i = 0; i < 60 * 30 && !runner.Finished(); ++i) Frame();
    EXPECT_TRUE(runner.Finished());
    EXPECT_FALSE(runner.Failed()) << runner.Failure();
  }
  std::vector<std::string> compared_;
};

TEST_F(PromptGoldenTest, MenuPromptsAndTheOptionsWindow) {
  Play("MainMenu",
       "wait 2s\n"
       "click at Menu/Column/Items/List/OptionsItem\n"
       "wait 1s\n"
       "screenshot options\n"
       "click at OptionsCanvas/Window/Apply\n"
       "wait 1s\n"
       "key press Up\n"  // from the clicked options item up to start
       "wait 5f\n"
       "key press Enter\n"
       "wait 1s\n"
       "screenshot hint_keys\n"
       "key press Enter\n"
       "wait 1s\n"
       "screenshot hint2_keys\n");
  EXPECT_EQ(compared_, (std::vector<std::string>{"options", "hint_keys", "hint2_keys"}));
}

TEST_F(PromptGoldenTest, NewGameQuestionAndPause) {
  WriteFile(DataPath("fennow.save"), SaveResumingIn("CoreSmoke"));
  Play("MainMenu",
       "wait 2s\n"
       "tap at Menu/Column/Items/List/NewGameItem\n"
       "wait 1s\n"
       "screenshot new_game\n");
  Play("CoreSmoke",
       "wait until flag FennowHouse is 1\n"
       "wait 1s\n"
       "press Pause\n"
       "wait 1s\n"
       "screenshot pause\n");
  EXPECT_EQ(compared_, (std::vector<std::string>{"new_game", "pause"}));
}

TEST_F(PromptGoldenTest, MinigameMenu) {
  Play("GearsMinigame",
       "wait 2s\n"
       "key press Space\n"  // past the instructions card
       "wait 2s\n"
       "press Pause\n"
       "wait 1s\n"
       "screenshot minigame_menu\n");
  EXPECT_EQ(compared_, (std::vector<std::string>{"minigame_menu"}));
}

}  // namespace
}  // namespace gametest
