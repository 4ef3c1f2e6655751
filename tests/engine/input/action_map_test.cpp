// The action map: device input to action states over a sequence of frames, axis direction edges,
// software-controller feeds, and the bindings file's errors.

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputSystem;

// The id the test pad is connected under. Button, axis and disconnect calls must use the same one
// to reach it.
constexpr int kPad = 9;

// One thing done to a device before a frame.
struct Input {
  // The kind decides how code is read: a key code for the key kinds, a GamepadButton for PadDown
  // and PadUp, a GamepadAxis for PadAxis.
  enum Kind { KeyDown, KeyUp, PadDown, PadUp, PadAxis } kind;
  int code;
  // Read for PadAxis only; the other kinds carry their state in the kind itself.
  float value = 0;
};

class ActionMapTest : public enginetest::EngineTest {
 protected:
  // Loads the game's own bindings, so the expectations below depend on that file. A failed ASSERT
  // here keeps the test body from running, which matters because player() dereferences what the
  // load sets up.
  void SetUp() override {
    ASSERT_TRUE(input().LoadBindings(engine::Files::AssetPath("input/bindings.json")));
    input().gamepads().Connect(kPad, "Test pad");
  }
  InputSystem& input() { return engine().input(); }
  // GetPlayer returns null for an id the bindings don't define, so this needs a successful load
  // with a player 0.
  engine::InputPlayer& player() { return *input().actions().GetPlayer(0); }
  // Feeds the device layer beneath the action map. The effect shows in the player's actions after
  // the next Frame().
  void Apply(const Input& in) {
    switch (in.kind) {
      case Input::KeyDown: input().InjectKey(in.code, true); break;
      case Input::KeyUp: input().InjectKey(in.code, false); break;
      case Input::PadDown: input().gamepads().SetButton(kPad, static_cast<GamepadButton>(in.code), true); break;
      case Input::PadUp: input().gamepads().SetButton(kPad, static_cast<GamepadButton>(in.code), false); break;
      case Input::PadAxis: input().gamepads().SetAxis(kPad, static_cast<GamepadAxis>(in.code), in.value); break;
    }
  }
  // "dhu" flags of an action after a frame, '-' where false.
  std::string Flags(const std::string& action) {
    // The empty string in front makes each + a string append; without it the chars would be added
    // as integers.
    return std::string() + (player().GetButtonDown(action) ? 'd' : '-') + (player().GetButton(action) ? 'h' : '-') +
           (player().GetButtonUp(action) ? 'u' : '-');
  }
};

TEST_F(ActionMapTest, DeviceInputToButtonStatesOverFrames) {
  using namespace engine::keys;
  // Input stores its code as an int, so the pad buttons are converted once here and cast back in
  // Apply.
  const int A = static_cast<int>(GamepadButton::A);
  const int Start = static_cast<int>(GamepadButton::Start);
  const int Y = static_cast<int>(GamepadButton::Y);
  struct Case {
    const char* name;
    std::string action;
    // Each inner list is applied just before one frame, and an empty list is a frame with no new
    // input. The expected list needs an entry for each frame, as both are read with the same
    // index.
    std::vector<std::vector<Input>> frames;  // inputs before each frame
    std::vector<std::string> expected;       // flags after each frame
  };
  // An action merges its sources: while one key or button still holds it, a second press gives no
  // new down edge and the first release gives no up edge. A tap inside one frame is stretched over
  // two, "dh-" and then "--u", so code that polls the held state still sees it.
  const std::vector<Case> cases = {
      {"space confirms",
       "Confirm",
       {{{Input::KeyDown, kSpace}}, {}, {{Input::KeyUp, kSpace}}, {}},
       {"dh-", "-h-", "--u", "---"}},
      {"enter confirms", "Confirm", {{{Input::KeyDown, kReturn}}, {{Input::KeyUp, kReturn}}}, {"dh-", "--u"}},
      {"interface confirm too", "confirm", {{{Input::KeyDown, kSpace}}, {{Input::KeyUp, kSpace}}}, {"dh-", "--u"}},
      {"tap inside one frame", "Confirm", {{{Input::KeyDown, kSpace}, {Input::KeyUp, kSpace}}, {}}, {"dh-", "--u"}},
      {"two keys, one action: held until both are up",
       "Confirm",
       {{{Input::KeyDown, kSpace}}, {{Input::KeyDown, kReturn}}, {{Input::KeyUp, kSpace}}, {{Input::KeyUp, kReturn}}},
       {"dh-", "-h-", "-h-", "--u"}},
      {"pad A confirms", "Confirm", {{{Input::PadDown, A}}, {}, {{Input::PadUp, A}}}, {"dh-", "-h-", "--u"}},
      {"key and pad together",
       "Confirm",
       {{{Input::PadDown, A}}, {{Input::KeyDown, kSpace}}, {{Input::PadUp, A}}, {{Input::KeyUp, kSpace}}},
       {"dh-", "-h-", "-h-", "--u"}},
      {"escape pauses", "Pause", {{{Input::KeyDown, kEscape}}, {{Input::KeyUp, kEscape}}}, {"dh-", "--u"}},
      {"start pauses", "Pause", {{{Input::PadDown, Start}}, {{Input::PadUp, Start}}}, {"dh-", "--u"}},
      {"B opens the book", "Book", {{{Input::KeyDown, kB}}, {{Input::KeyUp, kB}}}, {"dh-", "--u"}},
      {"pad Y opens the book", "Book", {{{Input::PadDown, Y}}, {{Input::PadUp, Y}}}, {"dh-", "--u"}},
      {"shift sprints",
       "Sprint",
       {{{Input::KeyDown, kLeftShift}}, {}, {{Input::KeyUp, kLeftShift}}},
       {"dh-", "-h-", "--u"}},
      {"space is not the book", "Book", {{{Input::KeyDown, kSpace}}, {{Input::KeyUp, kSpace}}}, {"---", "---"}},
  };
  // All cases share one engine, so a case must release whatever it presses or the next one starts
  // with a held action.
  for (const Case& c : cases) {
    for (std::size_t f = 0; f < c.frames.size(); ++f) {
      for (const Input& in : c.frames[f]) Apply(in);
      Frame();
      EXPECT_EQ(Flags(c.action), c.expected[f]) << c.name << ", frame " << f;
    }
    Frame(2);  // settle between cases
  }
}

// Both axes are checked in each case, so input that leaks onto the other axis fails as well.
TEST_F(ActionMapTest, AxisValuesFromKeysSticksAndDpad) {
  using namespace engine::keys;
  struct Case {
    const char* name;
    std::vector<Input> inputs;
    float horizontal, vertical;
  };
  // The dead zone row fits a linear rescale (v - d) / (1 - d) with d = 0.2: 0.6 becomes 0.4 / 0.8
  // = 0.5, and 0.15 falls inside and reads 0. Opposite keys add up to 0, but different sources are
  // not summed: the stick's 0.5 and the left key's -1 give -1, not -0.5. PadAxis codes 0 and 1 are
  // the stick's x and y.
  const std::vector<Case> cases = {
      {"right arrow", {{Input::KeyDown, kRight}}, 1, 0},
      {"A key is left", {{Input::KeyDown, kA}}, -1, 0},
      {"W is up", {{Input::KeyDown, kW}}, 0, 1},
      {"down arrow", {{Input::KeyDown, kDown}}, 0, -1},
      {"left and right cancel", {{Input::KeyDown, kLeft}, {Input::KeyDown, kRight}}, 0, 0},
      {"stick inside the dead zone", {{Input::PadAxis, 0, 0.15f}}, 0, 0},
      {"stick full left", {{Input::PadAxis, 0, -1.0f}}, -1, 0},
      {"stick half way, rescaled past the dead zone", {{Input::PadAxis, 0, 0.6f}}, 0.5f, 0},
      {"stick y points down on the pad, up in the game", {{Input::PadAxis, 1, -1.0f}}, 0, 1},
      {"d-pad", {{Input::PadDown, static_cast<int>(GamepadButton::DpadLeft)}}, -1, 0},
      {"the stronger source wins", {{Input::PadAxis, 0, 0.6f}, {Input::KeyDown, kLeft}}, -1, 0},
  };
  for (const Case& c : cases) {
    for (const Input& in : c.inputs) Apply(in);
    Frame();
    // A tolerance is needed because rescaling past the dead zone is float arithmetic and may miss
    // 0.5 by a rounding error.
    EXPECT_NEAR(player().GetAxisRaw("Move Horizontal"), c.horizontal, 1e-4) << c.name;
    EXPECT_NEAR(player().GetAxisRaw("Move Vertical"), c.vertical, 1e-4) << c.name;
    // Undo everything.
    for (const Input& in : c.inputs) {
      if (in.kind == Input::KeyDown) Apply({Input::KeyUp, in.code});
      if (in.kind == Input::PadDown) Apply({Input::PadUp, in.code});
      if (in.kind == Input::PadAxis) Apply({Input::PadAxis, in.code, 0});
    }
    // Lets the releases take effect on their own, so they don't share a frame with the next case's
    // presses.
    Frame();
  }
}

TEST_F(ActionMapTest, AxisDirectionsHaveTheirOwnEdges) {
  using namespace engine::keys;
  // Both directions pressed in the same frame: each direction reports its own down edge, and the
  // one-step navigation answer prefers the negative one.
  input().InjectKey(kLeft, true);
  // The two keys cancel to an axis value of 0, so edges taken from the combined value would miss
  // both presses. This needs state kept for each direction.
  input().InjectKey(kRight, true);
  Frame();
  EXPECT_TRUE(player().GetNegativeButtonDown("Move Horizontal"));
  EXPECT_TRUE(player().GetPositiveButtonDown("Move Horizontal"));
  // GetAxisDown answers with a step of -1, 0 or 1 for menu-style movement, and reports it only in
  // the frame of the press.
  EXPECT_EQ(player().GetAxisDown("Move Horizontal"), -1);
  EXPECT_EQ(player().GetAxisDown("Move Vertical"), 0);

  // Still held: no new edge.
  Frame();
  EXPECT_EQ(player().GetAxisDown("Move Horizontal"), 0);
  EXPECT_TRUE(player().GetNegativeButton("Move Horizontal"));

  // Left released, right still held: an up edge on the negative side only.
  input().InjectKey(kLeft, false);
  Frame();
  EXPECT_TRUE(player().GetNegativeButtonUp("Move Horizontal"));
  EXPECT_FALSE(player().GetPositiveButtonUp("Move Horizontal"));
  // With left gone the axis moves from 0 to 1, although right was pressed two frames earlier.
  EXPECT_FLOAT_EQ(player().GetAxisRaw("Move Horizontal"), 1.0f);

  // A stick crossing the press threshold is a direction press too.
  input().InjectKey(kRight, false);
  // Clears the right key before the stick is tried, so what follows comes from the stick alone.
  Frame();
  input().gamepads().SetAxis(kPad, GamepadAxis::LeftY, 0.9f);  // pushed down
  Frame();
  // The pad's y grows downwards, so +0.9 is the negative vertical direction. The answer is a whole
  // step of -1, not the stick's value.
  EXPECT_EQ(player().GetAxisDown("Move Vertical"), -1);
  Frame();
  EXPECT_EQ(player().GetAxisDown("Move Vertical"), 0);
}

// The right arrow drives only an axis, so it doesn't count as a button although a key is held.
// Left shift is bound to the button action Sprint and does count. Code that waits for "any button"
// is therefore not set off by movement.
TEST_F(ActionMapTest, AnyButtonHeldCountsButtonActionsOnly) {
  input().InjectKey(engine::keys::kRight, true);
  Frame();
  EXPECT_FALSE(player().GetAnyButton());
  input().InjectKey(engine::keys::kLeftShift, true);
  Frame();
  EXPECT_TRUE(player().GetAnyButton());
  EXPECT_TRUE(player().GetAnyButtonDown());
  // The second frame with shift held keeps GetAnyButton true but drops the down edge.
  Frame();
  EXPECT_TRUE(player().GetAnyButton());
  EXPECT_FALSE(player().GetAnyButtonDown());
}

// No release is sent before the pad goes. The action must still end with a normal up edge, or code
// that waits for the release would stay stuck on a held Confirm.
TEST_F(ActionMapTest, UnpluggingAPadReleasesItsActions) {
  input().gamepads().SetButton(kPad, GamepadButton::A, true);
  Frame();
  EXPECT_TRUE(player().GetButton("Confirm"));
  input().gamepads().Disconnect(kPad);
  Frame();
  EXPECT_TRUE(player().GetButtonUp("Confirm"));
}

// Reads the on-screen controller's actions in Update, as game code does.
class Reader : public engine::Component {
 public:
  void Update() override {
    // Looked up through the global accessor and not checked for null, so the component only works
    // once bindings with a player 0 are loaded.
    auto* p = engine::InputSystem::Get().actions().GetPlayer(0);
    seen.push_back(p->GetAxisRaw("Move Horizontal"));
    confirmDown.push_back(p->GetButtonDown("Confirm"));
  }
  // Grows by one entry per Update, so index 0 holds what game code saw in the first frame.
  std::vector<float> seen;
  std::vector<bool> confirmDown;
};

TEST_F(ActionMapTest, SoftwareControllerFeedsLandBeforeGameCodeInTheSameFrame) {
  engine::SoftwareController* pad = player().GetSoftwareController(0);
  // An ASSERT and not an EXPECT, because the lines below and the feed dereference the pointer.
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(pad->name(), "OnScreen");
  // The feed writes a value that depends on the frame, so a one-frame lag would show.
  int frame = 0;
  // Subscribers run as part of the input update, before the actions are computed, and this is
  // where feeds set their values. The lambda refers to locals, so frames may be run only while
  // this test body is active.
  input().actions().inputSourceUpdate.Subscribe([&] {
    ++frame;
    pad->SetAxis("JoystickX", frame * 0.25f);
    // True in the second frame alone, which makes one down edge there and a release in the third.
    pad->SetButton("Confirm", frame == 2);
  });
  auto* reader = engine::GameObject::Create("Reader")->AddComponent<Reader>();
  Frame(4);
  // Stops the test before the indexing below if Update ran a different number of times.
  ASSERT_EQ(reader->seen.size(), 4u);
  // The feed's 0.25 arrives unchanged. With a frame of lag this would be 0, and with the pad's
  // dead zone applied it would be about 0.06.
  EXPECT_FLOAT_EQ(reader->seen[0], 0.25f);
  EXPECT_FLOAT_EQ(reader->seen[1], 0.5f);
  EXPECT_FLOAT_EQ(reader->seen[3], 1.0f);
  // Down is an edge, so only the second frame is true.
  EXPECT_EQ(reader->confirmDown, (std::vector<bool>{false, true, false, false}));
}

TEST_F(ActionMapTest, OnScreenButtonsPressedByPointerRoutingFeedTheSameFrame) {
  // The pointer routing runs in the same frame step as the action map, at the default order: a
  // button it presses must reach the feed, and the actions, in that frame.
  bool onScreenDown = false;
  // Plays the part of the on-screen button: it notes whether a pointer went down this frame. If
  // the action map ran before this hook, the feed would still read false and Book would come a
  // frame late.
  engine().AddHook(engine::FrameStage::InputUpdate, [&] { onScreenDown = input().pointers().AnyDown(); });
  engine::SoftwareController* pad = player().GetSoftwareController(0);
  input().actions().inputSourceUpdate.Subscribe([&] { pad->SetButton("Book", onScreenDown); });
  // A touch is used because no key or pad button is involved, so Book can only be pressed through
  // the feed.
  input().InjectTouch(1, {10, 10}, true);
  // A single frame must be enough; a second one would hide a lag.
  Frame();
  EXPECT_TRUE(player().GetButtonDown("Book"));
}

TEST_F(ActionMapTest, UnknownNamesWarnOnceAndAnswerNothing) {
  Frame();
  EXPECT_FALSE(player().GetButton("Jump"));
  EXPECT_FALSE(player().GetButtonDown("Jump"));
  EXPECT_EQ(player().GetAxisRaw("Jump"), 0.0f);
  // Three lookups of the same unknown name, two for buttons and one for an axis, leave one
  // warning. Game code polls in each Update, and a warning per call would flood the log.
  EXPECT_EQ(log_.Count("no input action named 'Jump'"), 1);
  EXPECT_FALSE(player().GetButton(""));  // the "no action" name: quiet
  // The count is taken without a name, so a warning about the empty name would raise it to 2.
  EXPECT_EQ(log_.Count("no input action named"), 1);
  // Setting an axis the controller doesn't have is reported in the log and does not stop the
  // caller.
  player().GetSoftwareController(0)->SetAxis("JoystickZ", 1);
  EXPECT_TRUE(log_.Contains("no axis named 'JoystickZ'"));
  // An id the bindings don't define gives null, so callers with a variable player id have to
  // check.
  EXPECT_EQ(input().actions().GetPlayer(3), nullptr);
}

TEST(ActionMapLoad, BadBindingsAreErrorsNamingTheEntry) {
  // The error is the text after the file name, and it starts with the path of the entry at fault
  // so that the author of a bindings file can find it.
  struct Case {
    const char* json;
    const char* error;
  };
  // Cases run from broken JSON to wrong names and wrong types. The deeply nested array must be
  // reported with a path of eight indexes. A deadzone of 2 is refused although it is a number, so
  // the range is checked too, and the strings "yes" and "true" don't pass for booleans.
  const std::vector<Case> cases = {
      {"[1, 2]", "expected a JSON object at the top, got an array"},
      {"{\"actions\": {\"buttons\": [\"Go\"]}, \"keyboard\": [", "malformed JSON"},
      {R"({"actions": {"buttons": [[[[[[[[[[[[[[[[["Go"]]]]]]]]]]]]]]]]]}})",
       "actions.buttons[0][0][0][0][0][0][0][0]"},
      {"{}", "actions: missing"},
      {R"({"actions": {"buttons": ["Go", "Go"]}})", "actions.buttons: action 'Go' twice"},
      {R"({"actions": {"buttons": ["Go"]}, "keyboard": [{"action": "Run", "keys": "Space"}]})",
       "keyboard[0]: no action named 'Run'"},
      {R"({"actions": {"buttons": ["Go"]}, "keyboard": [{"action": "Go", "keys": ["Spcae"]}]})",
       "keyboard[0].keys: unknown key 'Spcae'"},
      {R"({"actions": {"axes": ["X"]}, "keyboard": [{"action": "X", "keys": ["Space"]}]})",
       "keyboard[0]: axis action 'X' wants \"positive\"/\"negative\""},
      {R"({"actions": {"buttons": ["Go"]}, "keyboard": [{"action": "Go", "positive": ["Space"]}]})",
       "keyboard[0]: button action 'Go' has no direction"},
      {R"({"actions": {"buttons": ["Go"]}, "gamepad": [{"action": "Go", "buttons": ["z"]}]})",
       "gamepad[0].buttons: unknown pad button 'z'"},
      {R"({"actions": {"axes": ["X"]}, "gamepad": [{"action": "X", "axis": "leftz"}]})",
       "gamepad[0].axis: unknown pad axis \"leftz\""},
      {R"({"actions": {"axes": ["X"]}, "softwareController": [{"controller": "Pad", "action": "X", "axis": "A"}]})",
       "softwareController[0]: no software controller named 'Pad'"},
      {R"({"actions": {"axes": ["X"]}, "softwareControllers": {"Pad": {"axes": ["A"]}},
          "softwareController": [{"controller": "Pad", "action": "X", "axis": "B"}]})",
       "softwareController[0]: controller 'Pad' has no axis \"B\""},
      {R"({"actions": {"axes": ["X"]}, "players": [{"id": 0}, {"id": 0}]})", "players[1]: player id 0 twice"},
      {R"({"actions": {"axes": ["X"]}, "players": [{"id": 0, "softwareControllers": ["Pad"]}]})",
       "players[0].softwareControllers: no software controller named 'Pad'"},
      {R"({"actions": {"axes": ["X"]}, "deadzone": 2})", "deadzone: wants a number"},
      {R"({"actions": {"axes": ["X"]}, "players": [{"id": 0, "keyboard": "yes"}]})",
       "players[0].keyboard: wants true or false"},
      {R"({"actions": {"axes": ["X"]}, "gamepad": [{"action": "X", "axis": "leftx", "invert": "true"}]})",
       "gamepad[0].invert: wants true or false"},
  };
  for (const Case& c : cases) {
    // A new capture and map for each case, so an error left from an earlier case can't satisfy
    // this one.
    engine::LogCapture log;
    engine::ActionMap map;
    EXPECT_FALSE(map.LoadFromText(c.json, "test.json")) << c.json;
    // The message must be logged as an error; a warning with the same text fails. The output on
    // failure checks for an empty log first because front() needs an entry.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string("test.json: ") + c.error))
        << c.json << "\n  first error: " << (log.Entries().empty() ? "(none)" : log.Entries().front().text);
  }
}

TEST(ActionMapLoad, GoodEntriesSurviveABadOne) {
  engine::LogCapture log;
  engine::ActionMap map;
  // False means that something in the text was wrong, not that nothing was loaded. The bad entry
  // stands first, so the loader has to carry on past it. There is no "players" section either, yet
  // player 0 must exist below.
  EXPECT_FALSE(map.LoadFromText(
      R"({"actions": {"buttons": ["Go"]}, "keyboard": [{"action": "Go", "keys": ["Nope"]}, {"action": "Go", "keys": ["G"]}]})"));
  engine::Keyboard kb;
  // Key codes of letters are lower case, while the binding names the same key as "G".
  kb.Press('g');
  // Without an engine the frame's steps are done by hand. Latch turns the collected press into
  // this frame's state, so it has to come before Update reads the keyboard.
  kb.Latch();
  engine::Gamepads pads;
  map.Update(kb, pads);
  EXPECT_TRUE(map.GetPlayer(0)->GetButtonDown("Go"));
}

TEST(ActionMapLoad, TheGamesBindingsFileIsClean) {
  engine::LogCapture log;
  engine::ActionMap map;
  EXPECT_TRUE(map.Load(engine::Files::AssetPath("input/bindings.json")));
  // The streamed part is evaluated only when the check fails, that is when there is an entry, so
  // front() isn't called on an empty log.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
  // These are the actions the tests above rely on; renaming one in the bindings file shows up here
  // by name.
  for (const char* a : {"Confirm", "Book", "Pause", "Sprint", "confirm", "Move Horizontal", "Move Vertical"})
    EXPECT_TRUE(map.HasAction(a)) << a;
  auto* pad = map.GetPlayer(0)->GetSoftwareController(0);
  ASSERT_NE(pad, nullptr);
  // A known axis has an index of 0 or more.
  EXPECT_GE(pad->AxisIndex("JoystickX"), 0);
  EXPECT_GE(pad->AxisIndex("JoystickY"), 0);
}

}  // namespace
