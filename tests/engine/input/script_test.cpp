// Input scripts: what a bad line says, and what a script does to the input a frame sees.

#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/object/game_object.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/engine_fixture.h"

namespace {

using engine::ParseScript;
using engine::ScriptPredicates;

TEST(ScriptParse, BadLinesNameTheLineAndSayWhy) {
  engine::ActionMap actions;
  // The action map lets the parser check the names after press, hold and axis, which the cases
  // with Jump and Confirm need.
  ASSERT_TRUE(actions.Load(engine::Files::AssetPath("input/bindings.json")));
  struct Case {
    const char* line;
    const char* why;
  };
  // The order matters: errors are expected in the order of the lines, so error i belongs to case
  // i. The second text only has to occur somewhere in the message.
  const std::vector<Case> cases = {
      {"jump", "unknown step 'jump'"},
      {"wait", "wants a duration"},
      {"wait 3", "'3' wants a unit"},
      {"wait 3 parsecs", "unknown unit 'parsecs'"},
      {"wait -1 s", "'-1' is not a duration"},
      {"wait 1.5 frames", "a number of frames is a whole number"},
      {"wait 2 s please", "unexpected 'please'"},
      {"wait until", "wants a condition"},
      {"wait until weather is fine", "no condition of that name"},
      {"wait until scene is", "wants: scene is NAME"},
      {"wait until scene is A timeout", "wants a duration"},
      {"wait until scene is A timeout 2 s extra", "unexpected 'extra' after the timeout"},
      {"press", "wants an action name"},
      {"press Jump", "no input action named 'Jump'"},
      {"press \"Move Horizontal", "unclosed quote"},
      {"hold Sprint for", "wants a duration"},
      {"hold Sprint until tired", "unexpected 'until'"},
      {"key tap Space", "wants 'key press|hold|release KEY'"},
      {"key press Spacebar", "unknown key 'Spacebar'"},
      {"axis \"Move Horizontal\" 2", "an axis value is from -1 to 1"},
      {"axis \"Move Horizontal\" left", "'left' is not a number"},
      {"axis Confirm 1", "'Confirm' is a button action, not an axis"},
      {"click 10", "wants X Y coordinates"},
      {"tap at", "wants 'at OBJECT' (an object path)"},
      {"click world ten 10", "'ten' is not a number"},
      {"pointer jump 1 2", "wants 'pointer move X Y'"},
      {"touch down 0 1 2", "a finger number is 1 to 20"},
      {"touch sideways 1 1 2", "wants 'touch down|move|up ID ...'"},
      {"drag 1 2 3", "wants X Y coordinates"},
      {"drag 1 2 3 4 over", "wants a duration"},
      {"screenshot", "wants a file name"},
  };
  // All bad lines in one script, between good ones: each is reported with its own line number.
  std::string text = "# a comment\n\nlog start\n";
  for (const Case& c : cases) text += std::string(c.line) + "\n";
  text += "log end\n";
  engine::ScriptParseResult r = ParseScript(text, "t.txt", &actions);
  // One error for each bad line shows that the parser goes on after an error and that the good
  // lines around them add none. It also keeps the indexing below in range.
  ASSERT_EQ(r.errors.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    std::string expected = "t.txt:" + std::to_string(i + 4) + ": '" + cases[i].line + "': ";
    // rfind with position 0 looks only at the start of the message, so this is a check for a
    // prefix.
    EXPECT_EQ(r.errors[i].rfind(expected, 0), 0u) << r.errors[i];
    EXPECT_NE(r.errors[i].find(cases[i].why), std::string::npos) << r.errors[i];
  }
}

TEST(ScriptParse, GoodLinesBecomeSteps) {
  // No action map is passed, so the names in these lines are taken as they are and the test does
  // not depend on the bindings file.
  auto r = ParseScript(
      "wait 10 frames   # trailing comment\n"
      "wait 0.5s\n"
      "wait until scene is \"West Forest\" timeout 90 frames\n"
      "hold \"Move Horizontal\"\n"
      "axis \"Move Vertical\" -0.25 for 3 f\n"
      "click world 1.5 -2\n"
      "drag touch 0 0 100 50 over 4 frames\n"
      "key hold LeftShift for 0.2 seconds\n"
      "log hello   there\n");
  // The message after << is evaluated only if the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(r.ok()) << r.errors.front();
  const auto& s = r.script.steps;
  ASSERT_EQ(s.size(), 9u);
  EXPECT_EQ(s[0].kind, engine::ScriptStepKind::WaitFrames);
  EXPECT_EQ(s[0].duration.amount, 10);
  EXPECT_EQ(s[1].kind, engine::ScriptStepKind::WaitSeconds);
  // "0.5s" reads like "0.5 s": the space before the unit may be left out.
  EXPECT_DOUBLE_EQ(s[1].duration.amount, 0.5);
  // A timeout has its own unit flag beside the amount, so 90 here means frames and not seconds.
  EXPECT_TRUE(s[2].timeout.frames);
  EXPECT_EQ(s[2].timeout.amount, 90);
  EXPECT_EQ(s[3].name, "Move Horizontal");
  EXPECT_FLOAT_EQ(s[4].value, -0.25f);
  EXPECT_TRUE(s[5].world);
  EXPECT_EQ(s[5].a, engine::Vec2(1.5f, -2));
  // The word touch after drag sets this flag and is not taken for a coordinate. The end point
  // stays in b.
  EXPECT_TRUE(s[6].touch);
  EXPECT_EQ(s[6].b, engine::Vec2(100, 50));
  EXPECT_EQ(s[7].key, engine::keys::kLeftShift);
  // The words of a log line are joined with single spaces, so the three spaces in the script
  // shrink to one.
  EXPECT_EQ(s[8].name, "hello there");
  EXPECT_EQ(s[8].line, 9);
}

TEST(ScriptPredicateRegistry, LongestNameWinsAndArgumentsAreChecked) {
  int flag = 0;
  // The function registered here runs once per Build. It gets the words after the name, so "flag
  // hasBook is 1" arrives as hasBook, is, 1: three arguments with "is" at index 1. An empty result
  // together with the error text rejects the line.
  ScriptPredicates::Register("flag",
                             [&](const std::vector<std::string>& args, std::string* error) -> engine::ScriptPredicate {
                               if (args.size() != 3 || args[1] != "is") {
                                 *error = "wants: flag NAME is VALUE";
                                 return {};
                               }
                               int want = std::stoi(args[2]);
                               // want is copied because it ends with this call, while flag is held
                               // by reference so that the condition sees later changes. That is
                               // why p() turns true below without a new Build.
                               return [&flag, want] { return flag == want; };
                             });
  ScriptPredicates::Register(
      "flag count",
      [](const std::vector<std::string>&, std::string*) -> engine::ScriptPredicate { return [] { return true; }; });
  std::string error;
  auto p = ScriptPredicates::Build({"flag", "hasBook", "is", "1"}, &error);
  ASSERT_TRUE(p) << error;
  EXPECT_FALSE(p());
  flag = 1;
  EXPECT_TRUE(p());
  // Both names fit these words. If the shorter one won, it would get the single argument "count"
  // and refuse it, so a usable result shows that "flag count" was chosen.
  EXPECT_TRUE(ScriptPredicates::Build({"flag", "count"}, &error)());
  // One argument instead of three: the condition's own message must come back through error
  // unchanged.
  EXPECT_FALSE(ScriptPredicates::Build({"flag", "hasBook"}, &error));
  EXPECT_EQ(error, "wants: flag NAME is VALUE");
  // The registry is static and outlives the test, while the condition refers to the local flag. It
  // has to be removed before the test returns, or a later lookup could read a dead variable.
  ScriptPredicates::Unregister("flag");
  ScriptPredicates::Unregister("flag count");
  EXPECT_FALSE(ScriptPredicates::Build({"flag", "hasBook", "is", "1"}, &error));
  EXPECT_TRUE(ScriptPredicates::Has("scene is"));
}

class ScriptRunTest : public enginetest::EngineTest {
 protected:
  void SetUp() override { ASSERT_TRUE(input().LoadBindings(engine::Files::AssetPath("input/bindings.json"))); }
  engine::InputSystem& input() { return engine().input(); }
  engine::InputPlayer& player() { return *input().actions().GetPlayer(0); }
  // Parses against the loaded bindings and hands the script to a runner tied to the engine. The
  // caller keeps the runner and then calls Frame() to move it on. EXPECT is used because gtest's
  // ASSERT macros need a function that returns void.
  std::unique_ptr<engine::ScriptRunner> Start(const std::string& text) {
    auto r = ParseScript(text, "s.txt", &input().actions());
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.errors.front());
    return std::make_unique<engine::ScriptRunner>(engine(), std::move(r.script));
  }
};

TEST_F(ScriptRunTest, PressesAreOneFrameAndHoldsLastTheirTime) {
  auto run = Start("press Confirm\nhold Sprint for 3 frames\nkey press B\n");
  std::vector<std::string> trace;
  for (int f = 0; f < 7; ++f) {
    Frame();
    // Each frame adds one string. C and B mark the frame in which the button goes down, S every
    // frame in which it is held, and the dot a finished script. The script is finished only once
    // the last key is up again, hence no dot beside B.
    trace.push_back(std::string(player().GetButtonDown("Confirm") ? "C" : "") +
                    (player().GetButton("Sprint") ? "S" : "") + (player().GetButtonDown("Book") ? "B" : "") +
                    (run->Finished() ? "." : ""));
  }
  // Confirm goes down on frame 1 and up on frame 2 (when the hold starts); the hold covers three
  // frames; the book key goes down the frame the hold ends and comes up the next one.
  EXPECT_EQ(trace, (std::vector<std::string>{"C", "S", "S", "S", "B", ".", "."}));
  EXPECT_FALSE(run->Failed());
}

TEST_F(ScriptRunTest, DragMovesAPointerFromStartToEnd) {
  auto run = Start("drag 0 0 100 50 over 4 frames\n");
  std::vector<engine::Pointer> seen;
  for (int f = 0; f < 7; ++f) {
    Frame();
    // The pointer is copied, since the next frame changes the device's own. Frames in which the
    // mouse pointer is not listed add nothing.
    if (const engine::Pointer* p = input().pointers().Find(engine::kMousePointerId)) seen.push_back(*p);
  }
  // One frame for the press at the start, four for the moves and one for the release make six. In
  // the seventh the pointer is gone.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_TRUE(seen.front().down);
  EXPECT_EQ(seen.front().position, engine::Vec2(0, 0));
  // Two of the four moves are done here, so the pointer is halfway: (50, 25).
  EXPECT_EQ(seen[2].position, engine::Vec2(50, 25));
  EXPECT_EQ(seen[4].position, engine::Vec2(100, 50));
  EXPECT_TRUE(seen[5].up);
  EXPECT_EQ(seen[5].position, engine::Vec2(100, 50));
  EXPECT_TRUE(run->Finished());
}

TEST_F(ScriptRunTest, TouchesUseFingerPointersAndWorldPointsUseTheCamera) {
  auto run = Start("touch down 2 world 1 1\ntouch move 2 10 20\nwait 1 frame\ntouch up 2\ntap world 0 0\n");
  // A made-up camera of 100 pixels per unit with y turned over: world (1, 1) becomes (740, 260)
  // and world (0, 0) the middle, (640, 360).
  run->SetWorldToScreen([](engine::Vec2 w) {
    return std::optional<engine::Vec2>(engine::Vec2{640 + w.x * 100, 360 - w.y * 100});
  });
  Frame();
  const engine::Pointer* p = input().pointers().Find(2);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->down);
  EXPECT_EQ(p->position, engine::Vec2(10, 20));  // moved before the frame saw it
  // The wait is over, and both remaining steps act in this frame: finger 2 goes up and the tap
  // goes down. The tap names no finger and uses number 1.
  Frame();
  ASSERT_NE(input().pointers().Find(2), nullptr);
  EXPECT_TRUE(input().pointers().Find(2)->up);
  const engine::Pointer* tap = input().pointers().Find(1);
  ASSERT_NE(tap, nullptr);
  EXPECT_TRUE(tap->down);
  EXPECT_EQ(tap->position, engine::Vec2(640, 360));
  // A tap lasts one frame, so its release shows in the next one, and only then is the script
  // finished.
  Frame();
  EXPECT_TRUE(input().pointers().Find(1)->up);
  EXPECT_TRUE(run->Finished());
  EXPECT_FALSE(run->Failed());
}

// "at PATH" taps the middle of what the object draws: here a canvas button 200 to the right of
// the middle of the screen and 100 up.
TEST_F(ScriptRunTest, StepsAtAnObjectUseWhereItShows) {
  // The expected position depends on this size, whose middle is (640, 360).
  engine::Graphics::SetScreenSize(1280, 720);
  engine::PointerRouter::Install();
  auto* hud = engine::GameObject::Create("Hud");
  hud->AddComponent<engine::Canvas>();
  auto* button = engine::GameObject::Create("Button", hud->transform());
  button->transform()->SetLocalPosition({200, 100});
  button->AddComponent<engine::RectTransform>()->size = {120, 60};
  button->AddComponent<engine::Image>();
  auto run = Start("tap at Hud/Button\n");
  Frame();
  const engine::Pointer* tap = input().pointers().Find(1);
  ASSERT_NE(tap, nullptr);
  // 640 + 200 = 840 and 360 - 100 = 260: y grows upwards on the canvas but downwards on the
  // screen.
  EXPECT_EQ(tap->position, engine::Vec2(840, 260));
  Frame();
  EXPECT_TRUE(run->Finished());
  EXPECT_FALSE(run->Failed()) << run->Failure();
}

TEST_F(ScriptRunTest, StepFailuresNameTheLine) {
  struct Case {
    const char* script;
    const char* failure;
  };
  // The first script fails on its second line to show that the line number is not fixed at 1. It
  // needs a camera because no world-to-screen function is set here.
  const std::vector<Case> cases = {
      {"log a\nclick world 1 1\n", "s.txt:2: 'click world 1 1': world coordinates need a camera"},
      {"wait until scene is Elsewhere timeout 3 frames\n",
       "s.txt:1: 'wait until scene is Elsewhere timeout 3 frames': timed out after 3 frames"},
      {"touch up 4\n", "s.txt:1: 'touch up 4': finger 4 is not down"},
      {"screenshot x.png\n", "s.txt:1: 'screenshot x.png': no screenshots in this run"},
      {"tap at Menu/Nowhere\n", "s.txt:1: 'tap at Menu/Nowhere': no object 'Menu/Nowhere' on the screen"},
  };
  for (const Case& c : cases) {
    auto run = Start(c.script);
    // Six frames are more than the longest case needs, which is the timeout after 3.
    Frame(6);
    // A failed script counts as finished too, so a loop that waits for Finished() ends on failure
    // as well.
    EXPECT_TRUE(run->Finished()) << c.script;
    EXPECT_EQ(run->Failure().rfind(c.failure, 0), 0u) << run->Failure();
  }
}

TEST_F(ScriptRunTest, WaitsResumeWhenTheirConditionHolds) {
  int value = 0;
  ScriptPredicates::Register("value is",
                             [&](const std::vector<std::string>& a, std::string*) -> engine::ScriptPredicate {
                               int want = std::stoi(a.at(0));
                               return [&value, want] { return value == want; };
                             });
  auto run = Start("wait until value is 3 timeout 1 s\nlog reached\n");
  // The limit of five frames ends the loop even if the wait never resumes, and it is far below the
  // timeout of 1 s.
  for (int f = 0; f < 5 && !run->Finished(); ++f) {
    Frame();
    ++value;
  }
  EXPECT_TRUE(run->Finished());
  EXPECT_FALSE(run->Failed());
  EXPECT_TRUE(log_.Contains("[Script] reached"));
  // value grows after each frame, so frames 1 to 4 see 0, 1, 2 and 3. The fourth meets the
  // condition and runs the log step, then value is raised once more.
  EXPECT_EQ(value, 4);  // seen at the start of the fourth frame
  // The condition refers to the local value, so it must not stay registered after the test.
  ScriptPredicates::Unregister("value is");
}

}  // namespace
