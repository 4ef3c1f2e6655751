// The remembered window: its file, and F11 / Alt+Enter on a real SDL window (the dummy video
// driver, so no display is needed).

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/core/files.h"
#include "engine/input/input_system.h"
#include "engine/platform/sdl/sdl_platform.h"
#include "engine/platform/sdl/window_state.h"
#include "engine/render/graphics.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_dir.h"

namespace enginetest {
namespace {

using namespace engine;

TEST(WindowStateTest, ReadsWhatItWritesAndRefusesWhatCannotBeAWindow) {
  WindowState s;
  s.width = 900;
  s.height = 500;
  s.fullscreen = true;
  std::string why;
  // Parse returns an optional, and an empty one never equals a value, so a refused round trip
  // fails here as well as a changed field.
  EXPECT_EQ(WindowState::Parse(s.ToJson(), &why), s);
  // A missing key is no error: with only width given, height falls back to 720 and fullscreen to
  // false.
  std::optional<WindowState> partial = WindowState::Parse(R"({"width": 1000})", &why);
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->width, 1000);
  EXPECT_EQ(partial->height, 720);
  EXPECT_FALSE(partial->fullscreen);

  struct Case {
    const char* text;
    const char* why;
  };
  // The messages are compared whole, so rewording one means changing its row. The value
  // 99999999999 does not fit in 32 bits and must be reported in full, not wrapped. In the nested
  // row the object is level 1 and the outer array level 2, which makes width[0][0][0] level 5, the
  // first one refused.
  const Case bad[] = {
      {"",
       "malformed JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; "
       "expected '[', '{', or a literal"},
      {"[1280, 720]", "expected a JSON object at the top, got an array"},
      {R"({"width": "wide"})", "width: expected a whole number, got a string"},
      {R"({"width": 1280.5})", "width: expected a whole number, got a number"},
      {R"({"height": 0})", "height: 0 is not a window size"},
      {R"({"width": 99999999999})", "width: 99999999999 is not a window size"},
      {R"({"fullscreen": 1})", "fullscreen: expected true or false, got a number"},
      {R"({"width": [[[[[[1280]]]]]]})", "width[0][0][0]: nested deeper than 4 levels"},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(c.text);
    // Cleared for each row, so that a message left by the row before cannot be taken for this
    // one's.
    why.clear();
    EXPECT_FALSE(WindowState::Parse(c.text, &why));
    EXPECT_EQ(why, c.why);
  }
}

TEST(WindowStateTest, AMissingFileIsQuietADamagedOneIsNamed) {
  const TempDir dir("window");
  LogCapture log;
  // Nothing has been written to the folder yet: Load gives no state, and it must not log, since
  // having no file is an ordinary start.
  EXPECT_FALSE(WindowState::Load((dir / "fennow.window").string()));
  EXPECT_TRUE(log.Entries().empty());
  // The text breaks off inside "true", so the file exists but cannot be parsed. That must give one
  // log entry, and the entry must name the file.
  ASSERT_TRUE(Files::WriteAtomic((dir / "fennow.window").string(), "{\"width\": tru", false));
  EXPECT_FALSE(WindowState::Load((dir / "fennow.window").string()));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_NE(log.Entries()[0].text.find("fennow.window is unusable"), std::string::npos) << log.Entries()[0].text;
}

// Drives an SdlPlatform with key events pushed into SDL's own queue. Each test finishes options_
// and then calls Open itself; after that Key() queues events and Frame() lets the platform handle
// them. dir_ is declared first and so destroyed last, which keeps the folder there for as long as
// platform_ lives.
class WindowKeysTest : public EngineTest {
 protected:
  void SetUp() override {
    // SDL reads this variable when its video starts, so it has to be set before Open. The 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    options_.width = 800;
    options_.height = 600;
    options_.windowStateFile = (dir_ / "fennow.window").string();
  }
  void TearDown() override {
    // The platform closes while SDL's video still runs; the subsystems are shut down last.
    platform_.Close();
    EngineTest::TearDown();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  // Only queues the event, so nothing reacts before the next Frame(). SDL copies the event, so the
  // local may go out of scope. A pushed event does not update SDL's own modifier state, which is
  // why a chord has to pass mod by hand.
  void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool down = true) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  // Reads the disk on every call, so it shows what has really been saved. A missing or refused
  // file comes back as a default WindowState instead of failing.
  WindowState Stored() {
    std::string why;
    return WindowState::Parse(Files::ReadText(options_.windowStateFile).value_or(""), &why).value_or(WindowState{});
  }
  const Keyboard& keyboard() { return InputSystem::Get().keyboard(); }

  TempDir dir_{"window"};
  PlatformOptions options_;
  SdlPlatform platform_;
};

TEST_F(WindowKeysTest, F11AndAltEnterToggleFullScreenAndTheGameNeverSeesThem) {
  std::string error;
  ASSERT_TRUE(platform_.Open(options_, &error)) << error;
  ASSERT_FALSE(platform_.fullscreen());

  Key(SDLK_F11);
  Frame();
  EXPECT_TRUE(platform_.fullscreen());
  EXPECT_FALSE(keyboard().Down(SDLK_F11));
  EXPECT_TRUE(Stored().fullscreen);  // kept at once, not only when the window closes
  EXPECT_EQ(Stored().width, 800);    // the plain window's size, not the screen's
  Key(SDLK_F11, KMOD_NONE, false);
  Frame();

  Key(SDLK_LALT, KMOD_LALT);
  // Alt goes down first as an event of its own and must still reach the game; only the Enter that
  // carries the Alt modifier is swallowed.
  Key(SDLK_RETURN, KMOD_LALT);
  Frame();
  EXPECT_FALSE(platform_.fullscreen());
  EXPECT_TRUE(keyboard().Held(SDLK_LALT));
  EXPECT_FALSE(keyboard().Held(SDLK_RETURN)) << "Alt+Enter must not also confirm in the game";
  Key(SDLK_RETURN, KMOD_LALT, false);
  Key(SDLK_LALT, KMOD_NONE, false);
  Frame();
  EXPECT_EQ(platform_.windowState().width, 800);
  EXPECT_EQ(platform_.windowState().height, 600);

  // Enter alone is the game's.
  Key(SDLK_RETURN);
  Frame();
  EXPECT_TRUE(keyboard().Down(SDLK_RETURN));
  EXPECT_FALSE(platform_.fullscreen());
}

TEST_F(WindowKeysTest, F9IsTheRecordKeyAndAReplayKeepsTheWindowsInputOut) {
  int presses = 0;
  // The record key works through this callback and not through Keyboard, so it still counts while
  // deviceInput is false.
  options_.onRecordKey = [&] { ++presses; };
  options_.deviceInput = false;  // a replay plays
  std::string error;
  ASSERT_TRUE(platform_.Open(options_, &error)) << error;
  Key(SDLK_F9);
  Key(SDLK_a);
  Frame();
  EXPECT_EQ(presses, 1);
  EXPECT_FALSE(keyboard().Down(SDLK_F9));
  EXPECT_FALSE(keyboard().Down(SDLK_a)) << "the window's keys must stay out of a replay";
  platform_.ShowRecordingMark(true);
  Frame();
  platform_.Resize(640, 360);  // the recorded screen, kept whatever the window does
  Frame();
  EXPECT_EQ(Graphics::screenWidth(), 640);
  EXPECT_EQ(Graphics::screenHeight(), 360);
}

TEST_F(WindowKeysTest, TheWindowOpensAsItWasLeft) {
  WindowState left;
  left.width = 640;
  left.height = 400;
  left.fullscreen = true;
  // Saved to the path that Open is given, so the stored 640x400 has to win over the 800x600 in
  // options_.
  ASSERT_TRUE(left.Save(options_.windowStateFile));
  std::string error;
  ASSERT_TRUE(platform_.Open(options_, &error)) << error;
  EXPECT_TRUE(platform_.fullscreen());
  platform_.SetFullscreen(false);
  EXPECT_EQ(platform_.windowState().width, 640);
  EXPECT_EQ(platform_.windowState().height, 400);
  // Resized through SDL with no Frame() before Close, so closing must itself save the size the
  // window has by then.
  SDL_SetWindowSize(platform_.window(), 700, 500);
  platform_.Close();
  WindowState kept = Stored();
  EXPECT_FALSE(kept.fullscreen);
  EXPECT_EQ(kept.width, 700);
  EXPECT_EQ(kept.height, 500);
}

}  // namespace
}  // namespace enginetest
