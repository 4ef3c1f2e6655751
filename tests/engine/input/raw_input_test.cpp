// Raw devices through the event entry point: what a frame sees of keys, mouse, fingers and pads.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/input_system.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::InputSystem;
using engine::Vec2;

// The event is zeroed first, so fields a test doesn't set have a known value. The same holds for
// the builders below.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The device id tells a real mouse from SDL's emulated one: the default of 0 is taken as real,
// SDL_TOUCH_MOUSEID is not.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Positions are fractions of the window from 0 to 1, as SDL sends them, and not pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// "id:d/h/u" for each pointer of the frame, e.g. "0:dh-".
std::string Describe(const engine::Pointers& pointers) {
  // With no pointers the result is an empty string, which the tests use to say that nothing is
  // touched.
  std::string out;
  for (const engine::Pointer& p : pointers.All()) {
    if (!out.empty()) out += ' ';
    out += std::to_string(p.id) + ':' + (p.down ? 'd' : '-') + (p.held ? 'h' : '-') + (p.up ? 'u' : '-');
  }
  return out;
}

class RawInputTest : public enginetest::EngineTest {
 protected:
  InputSystem& input() { return engine().input(); }
  // Events are only collected here; their effect is read after the next Frame().
  void Send(const SDL_Event& e) { input().HandleEvent(e); }
};

TEST_F(RawInputTest, KeyStatesAreLatchedPerFrameAndRepeatsIgnored) {
  using engine::keys::kSpace;
  struct Step {
    std::vector<SDL_Event> events;  // delivered before the frame
    bool down, held, up;
  };
  // The steps build on each other: the repeat in the second one is ignored because the key is
  // already held from the first. The last row differs from the action map, which shows such a tap
  // as held for a frame and reports the release one frame later.
  const std::vector<Step> steps = {
      {{Key(SDL_KEYDOWN, SDLK_SPACE)}, true, true, false},
      {{Key(SDL_KEYDOWN, SDLK_SPACE, true)}, false, true, false},
      {{}, false, true, false},
      {{Key(SDL_KEYUP, SDLK_SPACE)}, false, false, true},
      {{}, false, false, false},
      // Pressed and released between two frames: seen as down and up, never held.
      {{Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYUP, SDLK_SPACE)}, true, false, true},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    for (const SDL_Event& e : steps[i].events) Send(e);
    Frame();
    const engine::Keyboard& k = input().keyboard();
    EXPECT_EQ(k.Down(kSpace), steps[i].down) << "step " << i;
    EXPECT_EQ(k.Held(kSpace), steps[i].held) << "step " << i;
    EXPECT_EQ(k.Up(kSpace), steps[i].up) << "step " << i;
  }
}

TEST_F(RawInputTest, EventsArrivingMidFrameWaitForTheNextFrame) {
  Send(Key(SDL_KEYDOWN, SDLK_b));
  Frame();
  Send(Key(SDL_KEYUP, SDLK_b));  // after the latch, e.g. from game code
  EXPECT_TRUE(input().keyboard().Down('b'));
  EXPECT_TRUE(input().keyboard().Held('b'));
  EXPECT_FALSE(input().keyboard().Up('b'));
  Frame();
  // The release that came after the latch was kept, not lost, and appears one frame later.
  EXPECT_TRUE(input().keyboard().Up('b'));
}

TEST_F(RawInputTest, MouseLeftButtonIsPointerZero) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 50));
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "0:dh-");
  // Find returns a pointer and is used without a check, which relies on the Describe line above
  // having shown the id.
  EXPECT_EQ(input().pointers().Find(0)->position, Vec2(100, 50));

  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 130;
  move.motion.y = 70;
  Send(move);
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "0:-h-");
  // The delta is the movement since the last frame: 130 - 100 and 70 - 50. The press position
  // stays where the button went down, so a drag can be measured from it.
  EXPECT_EQ(input().pointers().Find(0)->delta, Vec2(30, 20));
  EXPECT_EQ(input().pointers().Find(0)->pressPosition, Vec2(100, 50));

  Send(MouseButton(SDL_MOUSEBUTTONUP, 140, 70));
  Frame();
  // A released pointer stays in the list for the frame of its up edge and is gone in the next.
  EXPECT_EQ(Describe(input().pointers()), "0:--u");
  EXPECT_TRUE(input().mouse().Up(engine::MouseButton::Left));
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "");
  // Moving without a button held is no pointer, but the mouse position follows.
  Send(move);
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "");
  EXPECT_EQ(input().mouse().Position(), Vec2(130, 70));
}

// Only the left button makes a pointer; other buttons have to be read from the mouse itself.
TEST_F(RawInputTest, RightButtonIsNoPointer) {
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "");
  EXPECT_TRUE(input().mouse().Down(engine::MouseButton::Right));
}

TEST_F(RawInputTest, FingersTakeTheSmallestFreeIdAndScaleToTheScreen) {
  // Fractions are scaled by this size, so 0.5, 0.5 becomes 500, 250 and 0.1, 0.2 becomes 100, 100.
  input().SetScreenSize({1000, 500});
  Send(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERDOWN, 22, 0.1f, 0.2f));
  Frame();
  // Finger ids start at 1 because 0 belongs to the mouse, and they don't depend on SDL's own
  // finger ids.
  EXPECT_EQ(Describe(input().pointers()), "1:dh- 2:dh-");
  EXPECT_EQ(input().pointers().Find(1)->position, Vec2(500, 250));
  EXPECT_EQ(input().pointers().Find(2)->position, Vec2(100, 100));

  Send(Finger(SDL_FINGERUP, 11, 0.5f, 0.6f));
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "1:--u 2:-h-");
  // The up event also moves the pointer: 0.6 of 500 is 300, so the release position is where the
  // finger left the screen.
  EXPECT_EQ(input().pointers().Find(1)->position, Vec2(500, 300));

  Send(Finger(SDL_FINGERDOWN, 33, 0.2f, 0.2f));
  Frame();
  // The new finger reuses id 1, freed once its up frame had passed, while the second finger keeps
  // id 2. An id therefore names a finger only from its down to its up.
  EXPECT_EQ(Describe(input().pointers()), "1:dh- 2:-h-");
  EXPECT_EQ(input().pointers().HeldCount(), 2);
}

// The PointerButton calls combine mouse and fingers, so game code needs no separate touch path.
// The mouse's own state stays untouched.
TEST_F(RawInputTest, AFingerAnswersForTheLeftButton) {
  using engine::MouseButton;
  input().SetScreenSize({100, 100});
  Send(Finger(SDL_FINGERDOWN, 3, 0.25f, 0.75f));
  Frame();
  EXPECT_TRUE(input().PointerButtonDown(MouseButton::Left));
  EXPECT_TRUE(input().PointerButton(MouseButton::Left));
  EXPECT_FALSE(input().PointerButtonDown(MouseButton::Right));
  EXPECT_FALSE(input().mouse().Down(MouseButton::Left));
  // With a 100 by 100 screen, 0.25 and 0.75 become 25 and 75.
  EXPECT_EQ(input().PointerPosition(), Vec2(25, 75));
  Send(Finger(SDL_FINGERUP, 3, 0.25f, 0.75f));
  Frame();
  EXPECT_TRUE(input().PointerButtonUp(MouseButton::Left));
  EXPECT_FALSE(input().PointerButton(MouseButton::Left));
}

TEST_F(RawInputTest, TapShorterThanAFrameIsDownAndUp) {
  Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Send(Finger(SDL_FINGERUP, 5, 0.5f, 0.5f));
  Frame();
  // Both edges are in one frame and held is false, so code that only polls held would miss the
  // tap.
  EXPECT_EQ(Describe(input().pointers()), "1:d-u");
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "");
}

TEST_F(RawInputTest, EmulatedEventsAreNotCountedTwice) {
  // A finger reported again as a mouse click, and a mouse click reported again as a finger.
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID));
  // Told apart by its touch id, as the click above is by its mouse id. If the copies counted, one
  // press would make two pointers.
  Send(Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
  Frame();
  EXPECT_EQ(Describe(input().pointers()), "");
  EXPECT_FALSE(input().mouse().Held(engine::MouseButton::Left));
}

// Once the window has lost focus, the key and button releases may go to another window. The input
// system has to make them up itself, or the keys would stay held.
TEST_F(RawInputTest, FocusLossReleasesEverything) {
  Send(Key(SDL_KEYDOWN, SDLK_LEFT));
  Send(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
  Frame();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Send(focus);
  Frame();
  // The release comes as a normal up edge, not as a silent reset.
  EXPECT_TRUE(input().keyboard().Up(engine::keys::kLeft));
  EXPECT_FALSE(input().keyboard().AnyHeld());
  EXPECT_EQ(Describe(input().pointers()), "0:--u");
}

TEST_F(RawInputTest, GamepadsComeAndGoWithTheirButtons) {
  std::vector<std::string> seen;
  // Subscribed before Connect, because the first event expected at the end is the one for the new
  // pad.
  input().gamepads().connected.Subscribe([&](const engine::Gamepad& g) { seen.push_back("+" + g.name); });
  input().gamepads().disconnected.Subscribe([&](int id) { seen.push_back("-" + std::to_string(id)); });
  input().gamepads().Connect(42, "Test pad");
  SDL_Event b{};
  b.type = SDL_CONTROLLERBUTTONDOWN;
  // Pad events carry the instance id, which has to match the one given to Connect.
  b.cbutton.which = 42;
  b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Send(b);
  SDL_Event a{};
  a.type = SDL_CONTROLLERAXISMOTION;
  a.caxis.which = 42;
  a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  // The lowest 16-bit value. The range is lopsided, -32768 to 32767, so dividing by 32767 alone
  // would give slightly less than -1; the axis must read exactly -1.
  a.caxis.value = -32768;
  Send(a);
  Frame();
  const engine::Gamepad* pad = input().gamepads().Find(42);
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->Down(engine::GamepadButton::A));
  EXPECT_FLOAT_EQ(pad->Axis(engine::GamepadAxis::LeftX), -1.0f);
  EXPECT_TRUE(input().gamepads().AnyButtonHeld());

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 42;
  // No button release is sent first, so the removal by itself has to clear the held A.
  Send(removed);
  Frame();
  EXPECT_EQ(input().gamepads().Find(42), nullptr);
  EXPECT_FALSE(input().gamepads().AnyButtonHeld());
  // The connect event passes the pad with its name, the disconnect event only its id.
  EXPECT_EQ(seen, (std::vector<std::string>{"+Test pad", "-42"}));
}

}  // namespace

namespace {

TEST(KeyNames, BindingNamesResolveCaseInsensitively) {
  struct Case {
    const char* name;
    engine::KeyCode key;
  };
  // Several names may stand for one key, such as "Esc" and "ESCAPE". A name has to match as a
  // whole: "Spacebar" and "LeftShiftt" give 0, the answer for an unknown key, and so does the
  // empty name.
  const std::vector<Case> cases = {
      {"Space", SDLK_SPACE},
      {"enter", SDLK_RETURN},
      {"Esc", SDLK_ESCAPE},
      {"ESCAPE", SDLK_ESCAPE},
      {"Left", SDLK_LEFT},
      {"UpArrow", SDLK_UP},
      {"LeftShift", SDLK_LSHIFT},
      {"B", SDLK_b},
      {"w", SDLK_w},
      {"7", SDLK_7},
      {"F5", SDLK_F5},
      {"Spacebar", 0},
      {"", 0},
      {"LeftShiftt", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::KeyFromName(c.name), c.key) << c.name;
  EXPECT_EQ(engine::KeyName(SDLK_b), "B");
  // The name KeyName gives must be one KeyFromName accepts, so a key can be written out and read
  // back.
  EXPECT_EQ(engine::KeyFromName(engine::KeyName(SDLK_LSHIFT)), SDLK_LSHIFT);
}

TEST(PlatformHints, TouchAndMouseEmulationAreOff) {
  // Called directly because this test starts no engine. With both hints at "0" SDL doesn't make
  // mouse events from touches or touches from the mouse; the device id check tested above covers
  // copies that arrive anyway.
  engine::InputSystem::ConfigurePlatformHints();
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_TOUCH_MOUSE_EVENTS), "0");
  EXPECT_STREQ(SDL_GetHint(SDL_HINT_MOUSE_TOUCH_EVENTS), "0");
}

}  // namespace
