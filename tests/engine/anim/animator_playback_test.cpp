/*
 * Drives an AnimatorPlayback by hand, with no game object or frame loop: a JSON controller is
 * parsed for each test, handed to the player and stepped with Update while parameters change. The
 * outcome is read back as state name, sprite name and normalized time, and clip events arrive
 * through the callback given to Update. The playback tests share one controller, so changing a
 * clip's length, an event or a transition in it shifts the numbers in several of them. A second,
 * parameterized suite feeds broken controllers to the parser and looks for the file name and a
 * given phrase in the errors it returns.
 */
#include "engine/anim/animator_playback.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

#include <limits>

namespace {

using namespace engine;

// A small controller: idle and walk (a direction blend), a talk state from any state on a
// trigger, a one-shot "wave" clip played forwards and backwards, and clip events.
constexpr const char* kController = R"({
  "parameters": {
    "IsMoving": "bool",
    "Dir": {"type": "float", "default": 0},
    "talk": "trigger",
    "idle": "trigger",
    "open": "trigger",
    "close": "trigger",
    "Mood": "int"
  },
  "clips": {
    "idle":   {"frames": "idle_{i}", "count": 2, "fps": 2},
    "walk_a": {"frames": ["a0", "a1"], "fps": 10},
    "walk_b": {"frames": ["b0", "b1"], "fps": 10},
    "walk_c": {"frames": ["c0", "c1"], "fps": 10},
    "walk_d": {"frames": ["d0", "d1"], "fps": 10},
    "talk":   {"frames": ["t0"], "fps": 8,
               "events": [{"frame": 0, "method": "TalkStart"}]},
    "book":   {"frames": "book_{i}", "count": 4, "fps": 10, "loop": false,
               "events": [{"time": 0, "method": "AtStart"}, {"time": "end", "method": "AtEnd"},
                          {"frame": 2, "method": "Middle", "arg": 2}]},
    "step":   {"frames": "s_{i}", "count": 4, "fps": 10,
               "events": [{"frame": 1, "method": "Foot"}, {"frame": 3, "method": "Foot"}]}
  },
  "states": [
    {"name": "Idle", "clip": "idle"},
    {"name": "Walk", "blend": {"parameter": "Dir", "motions": [
        {"threshold": 0.66, "clip": "walk_c"}, {"threshold": 0, "clip": "walk_a"},
        {"threshold": 0.33, "clip": "walk_b"}, {"threshold": 1, "clip": "walk_d"}]}},
    {"name": "WalkNearest", "blend": {"parameter": "Dir", "select": "nearest", "motions": [
        {"threshold": 0, "clip": "walk_a"}, {"threshold": 0.33, "clip": "walk_b"},
        {"threshold": 0.66, "clip": "walk_c"}, {"threshold": 1, "clip": "walk_d"}]}},
    {"name": "Talk", "clip": "talk"},
    {"name": "BookOpen", "clip": "book"},
    {"name": "Reading", "clip": "idle"},
    {"name": "BookClose", "clip": "book", "speed": -1},
    {"name": "Steps", "clip": "step"}
  ],
  "default": "Idle",
  "transitions": [
    {"from": "Idle", "to": "Walk", "when": "IsMoving"},
    {"from": "Walk", "to": "Idle", "when": ["!IsMoving"]},
    {"from": "*", "to": "Talk", "when": "talk"},
    {"from": "Talk", "to": "Idle", "when": "idle"},
    {"from": "Idle", "to": "BookOpen", "when": "open"},
    {"from": "BookOpen", "to": "Reading", "exitTime": 1},
    {"from": "Reading", "to": "BookClose", "when": ["close", "Mood >= 1"]},
    {"from": "BookClose", "to": "Idle", "exitTime": 1}
  ]
})";

// GoogleTest builds a new fixture object for each test, so latched triggers, the global speed and
// recorded events do not carry over from one to the next.
class PlaybackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> errors;
    auto c = ParseAnimatorController(kController, "test.json", &errors);
    // On failure the parser's first message is printed. The list may be empty, hence the check
    // before errors[0].
    ASSERT_TRUE(c) << (errors.empty() ? "" : errors[0]);
    p.SetController(c);
  }
  // Advances in 0.05 s steps, recording event names.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest step. A quotient such as 0.4 / 0.05 can land just under 8
    // in float, and the bare cast would then drop a step.
    const int steps = static_cast<int>(seconds / 0.05f + 0.5f);
    for (int i = 0; i < steps; ++i) p.Update(0.05f, [this](const AnimClipEvent& e) { events.push_back(e.method); });
  }
  AnimatorPlayback p;
  // Run only appends, so a test that counts events a second time has to clear this first.
  std::vector<std::string> events;
  // As a member it exists before SetUp runs, so it is in place for the whole test.
  LogCapture log;
};

TEST_F(PlaybackTest, StartsInTheDefaultStateAndFollowsConditions) {
  EXPECT_EQ(p.CurrentStateName(), "Idle");
  EXPECT_EQ(p.CurrentSprite(), "idle_0");
  // At 2 fps a frame lasts 0.5 s, so these ten steps end on the second one.
  Run(0.5f);
  EXPECT_EQ(p.CurrentSprite(), "idle_1");
  p.SetBool("IsMoving", true);
  p.Update(0.05f);
  EXPECT_EQ(p.CurrentStateName(), "Walk");
  EXPECT_FLOAT_EQ(p.NormalizedTime(), 0);  // a fresh state starts at its beginning
  // Dir still has its default of 0, which selects walk_a in the blend.
  EXPECT_EQ(p.CurrentSprite(), "a0");
  p.SetBool("IsMoving", false);
  p.Update(0.05f);
  EXPECT_EQ(p.CurrentStateName(), "Idle");
}

TEST_F(PlaybackTest, TriggersStayLatchedUntilATransitionConsumesThem) {
  // Nothing in Idle tests "idle": it stays set through any number of updates.
  p.SetTrigger("idle");
  Run(1.0f);
  EXPECT_TRUE(p.GetBool("idle"));
  EXPECT_EQ(p.CurrentStateName(), "Idle");
  // "talk" is consumed by the any-state transition, which does not fire again from Talk itself.
  p.SetTrigger("talk");
  p.Update(0.05f);
  EXPECT_EQ(p.CurrentStateName(), "Talk");
  EXPECT_FALSE(p.GetBool("talk"));
  // The latched "idle" now leads out of Talk, and is consumed.
  p.Update(0.05f);
  EXPECT_EQ(p.CurrentStateName(), "Idle");
  EXPECT_FALSE(p.GetBool("idle"));
  // A reset trigger never fires.
  p.SetTrigger("talk");
  p.ResetTrigger("talk");
  p.Update(0.05f);
  EXPECT_EQ(p.CurrentStateName(), "Idle");
  // A trigger with an unmet second condition stays latched.
  p.SetTrigger("open");
  // One step enters BookOpen, eight more play its 0.4 s to the exit time, and the tenth is left
  // over for Reading.
  Run(0.5f);  // BookOpen then Reading
  ASSERT_EQ(p.CurrentStateName(), "Reading");
  p.SetTrigger("close");
  // Leaving Reading needs both "close" and Mood >= 1. A trigger is used up only when the whole
  // transition is taken, so the failed attempts in these four steps must not clear it.
  Run(0.2f);
  EXPECT_EQ(p.CurrentStateName(), "Reading");
  EXPECT_TRUE(p.GetBool("close"));
  p.SetInteger("Mood", 1);
  p.Update(0.05f);
  EXPECT_EQ(p.CurrentStateName(), "BookClose");
  EXPECT_FALSE(p.GetBool("close"));
}

// One Dir value with the sprite expected under each of the two selection rules: the default one,
// used by Walk, and "nearest", used by WalkNearest.
struct BlendCase {
  float value;
  // The clip with the highest threshold not above the value. A value under the lowest threshold
  // still gets the first clip.
  const char* atOrBelow;
  const char* nearest;
};

// Walk lists its motions out of order, with 0.66 first, so this also checks that selection goes by
// threshold and not by position in the file.
TEST_F(PlaybackTest, BlendPicksTheClipByThreshold) {
  // 0.5 shows the difference: the highest threshold not above it is 0.33, giving b0, while 0.66 is
  // nearer (0.16 away against 0.17), giving c0. The values -1 and 7 lie outside the range and land
  // on the end clips.
  const BlendCase cases[] = {
      {-1, "a0", "a0"},    {0, "a0", "a0"},     {0.2f, "a0", "b0"},  {0.33f, "b0", "b0"}, {0.5f, "b0", "c0"},
      {0.65f, "b0", "c0"}, {0.66f, "c0", "c0"}, {0.99f, "c0", "d0"}, {1, "d0", "d0"},     {7, "d0", "d0"},
  };
  p.SetBool("IsMoving", true);  // keeps Walk from returning to Idle
  for (const BlendCase& c : cases) {
    p.SetFloat("Dir", c.value);
    p.Play("Walk");
    // A frame lasts 0.1 s, so this short step stays on the first one and the sprite tells only
    // which clip was chosen.
    p.Update(0.01f);
    EXPECT_EQ(p.CurrentSprite(), c.atOrBelow) << "at or below " << c.value;
    p.Play("WalkNearest");
    p.Update(0.01f);
    EXPECT_EQ(p.CurrentSprite(), c.nearest) << "nearest " << c.value;
  }
  // Changing the parameter mid-state changes the clip and keeps the phase.
  p.SetFloat("Dir", 0);
  p.Play("Walk");
  p.Update(0.15f);  // 0.75 of a 0.2 s clip: second frame
  EXPECT_EQ(p.CurrentSprite(), "a1");
  p.SetFloat("Dir", 1);
  // A zero step moves no time on, so the new sprite comes from the parameter alone. The phase of
  // 0.75 carries over and selects the second frame of walk_d.
  p.Update(0.0f);
  EXPECT_EQ(p.CurrentSprite(), "d1");
}

TEST_F(PlaybackTest, NegativeSpeedPlaysBackwardsFromTheLastFrame) {
  p.Play("BookClose");
  EXPECT_FLOAT_EQ(p.CurrentStateSpeed(), -1);
  // The sprite is read before any Update: Play alone already puts a backward state on its last
  // frame.
  std::vector<std::string> frames{p.CurrentSprite()};
  for (int i = 0; i < 3; ++i) {
    // Each 0.1 s step is one frame at 10 fps. Three of them go back from 0.4 s to 0.1 s, past
    // "Middle" at 0.2 s but short of "AtStart" at 0.
    p.Update(0.1f, [this](const AnimClipEvent& e) { events.push_back(e.method); });
    frames.push_back(p.CurrentSprite());
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"book_3", "book_2", "book_1", "book_0"}));
  // Backwards the end event comes first and the start event last.
  EXPECT_EQ(events, (std::vector<std::string>{"AtEnd", "Middle"}));
  // The fourth step reaches 0. The event and the move to Idle both happen within this one Update,
  // so taking the transition must not swallow the last event.
  p.Update(0.1f, [this](const AnimClipEvent& e) { events.push_back(e.method); });
  EXPECT_EQ(events, (std::vector<std::string>{"AtEnd", "Middle", "AtStart"}));
  // The exit time (one full play) returns to Idle.
  EXPECT_EQ(p.CurrentStateName(), "Idle");
}

TEST_F(PlaybackTest, ClipEventsFireOncePerPassAndFollowTheGlobalSpeed) {
  p.Play("BookOpen");
  // Eight steps of 0.05 s add up to exactly the clip's length, so the end event and the exit time
  // fall due together.
  Run(0.4f);  // the whole one-shot clip: start, middle, end once each
  EXPECT_EQ(events, (std::vector<std::string>{"AtStart", "Middle", "AtEnd"}));
  EXPECT_EQ(p.CurrentStateName(), "Reading");
  // A looping clip raises its events on every loop; twice the speed, twice the events.
  events.clear();
  p.Play("Steps");
  Run(0.8f);  // two loops of 0.4 s
  // Two "Foot" events in each of two loops.
  EXPECT_EQ(events.size(), 4u);
  events.clear();
  // Play on the state that is already current starts it over. Without that, the normalized time
  // checked below would come to 6 and not 4.
  p.Play("Steps");
  // The global speed scales the step: 0.8 s becomes 1.6 s, which is four loops of 0.4 s and so
  // eight events.
  p.speed = 2;
  Run(0.8f);
  EXPECT_EQ(events.size(), 8u);
  // Normalized time keeps counting past 1 in a looping clip, one for each full loop.
  EXPECT_NEAR(p.NormalizedTime(), 4.0f, 1e-4);
  EXPECT_FLOAT_EQ(p.CurrentStateSpeed(), 1);  // the state's own speed
}

TEST_F(PlaybackTest, AnEventThatSwitchesStateEndsTheUpdateAndHugeStepsStayBounded) {
  p.Play("BookOpen");
  // The start event jumps elsewhere: the middle and end events of the old clip never come.
  p.Update(1.0f, [this](const AnimClipEvent& e) {
    events.push_back(e.method);
    if (e.method == "AtStart") p.Play("Steps");
  });
  EXPECT_EQ(events, (std::vector<std::string>{"AtStart"}));
  EXPECT_EQ(p.CurrentStateName(), "Steps");
  // A step of a million seconds raises a bounded number of events and does not hang.
  events.clear();
  p.Update(1e6f, [this](const AnimClipEvent& e) { events.push_back(e.method); });
  EXPECT_GT(events.size(), 0u);
  // A million seconds is 2.5 million loops of 0.4 s, or five million events if each one were
  // raised.
  EXPECT_LE(events.size(), 2u * 66u);
  // An infinite speed makes the step infinite as well. The player still has to return and stay in
  // its state.
  p.speed = std::numeric_limits<float>::infinity();
  p.Update(0.1f);
  EXPECT_EQ(p.CurrentStateName(), "Steps");
}

TEST_F(PlaybackTest, UnknownNamesAreWarningsAndChangeNothing) {
  p.SetTrigger("jump");
  // A setter of the wrong type is refused with a warning that names both types.
  p.SetFloat("IsMoving", 1);
  // Play reports an unknown state by returning false, and the current state stays.
  EXPECT_FALSE(p.Play("Fly"));
  EXPECT_EQ(p.CurrentStateName(), "Idle");
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no such parameter in test.json"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'IsMoving' is a bool, not a float"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no state 'Fly'"));
}

// One broken controller. The name becomes part of the test's name, so it must be unique and use
// only characters GoogleTest accepts there.
struct BadCase {
  const char* name;
  const char* json;
  // A part of the expected message. Where it begins with the file name it pins the start of the
  // message as well, otherwise just a phrase in it.
  const char* error;
};

class ControllerErrors : public ::testing::TestWithParam<BadCase> {};

// Parsing must fail, every message must begin with the file name, and at least one must contain
// the wanted text.
TEST_P(ControllerErrors, AreReportedWithTheFileName) {
  std::vector<std::string> errors;
  EXPECT_FALSE(ParseAnimatorController(GetParam().json, "anim/bad.json", &errors));
  ASSERT_FALSE(errors.empty());
  bool found = false;
  for (const auto& e : errors) {
    // rfind with position 0 can match only at the very start, which makes it a "starts with" test.
    EXPECT_EQ(e.rfind("anim/bad.json: ", 0), 0u) << e;
    // All messages are searched, so a case does not depend on the order in which the parser
    // reports them.
    found = found || e.find(GetParam().error) != std::string::npos;
  }
  EXPECT_TRUE(found) << "wanted '" << GetParam().error << "', got '" << errors[0] << "'";
}

// A valid "clips" member that joins the neighbouring string literals, so a case spells out only
// what is broken. The braces and the comma after it are left to the case.
#define CLIP R"("clips": {"c": {"frames": ["x"]}})"
// NotAnObject is well-formed JSON with the wrong root, which must be told apart from malformed
// text. FpsBeyondFloatRange uses 1e39, which fits a double but exceeds the largest float, about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Controllers, ControllerErrors,
    ::testing::Values(
        BadCase{"BadJson", R"({"clips": {)", "anim/bad.json: malformed JSON"},
        BadCase{"Empty", "", "anim/bad.json: malformed JSON"},
        BadCase{"TooDeep", R"({"clips": {"c": {"frames": [[[[[[[[[[[[[[[["x"]]]]]]]]]]]]]]]]}}})",
                "anim/bad.json: clips.c.frames[0][0][0][0][0][0][0][0][0][0][0][0]...: nested deeper than 16 levels"},
        BadCase{"FpsBeyondFloatRange",
                R"({"clips": {"c": {"frames": ["x"], "fps": 1e39}}, "states": [{"name": "S", "clip": "c"}]})",
                "anim/bad.json: clips.c.fps: the number 1e+39 is beyond float range"},
        BadCase{"NotAnObject", "[1, 2]", "expected a JSON object"},
        BadCase{"UnknownConditionParameter",
                R"({"parameters": {"a": "bool"}, )" CLIP R"(, "states": [{"name": "S", "clip": "c"}],
                    "transitions": [{"from": "S", "to": "S", "when": "b"}]})",
                "condition 'b': unknown parameter 'b'"},
        BadCase{"StateWithoutFrames", "{" CLIP R"(, "states": [{"name": "S"}]})",
                "anim/bad.json: states[0]: has no frames"},
        BadCase{"ClipWithoutFrames", R"({"clips": {"c": {"frames": []}}, "states": [{"name": "S", "clip": "c"}]})",
                "anim/bad.json: clips.c: has no frames"},
        BadCase{"UnknownClip", "{" CLIP R"(, "states": [{"name": "S", "clip": "nope"}]})", "unknown clip 'nope'"},
        BadCase{"EmptyBlend",
                R"({"parameters": {"f": "float"}, )" CLIP
                R"(, "states": [{"name": "S", "blend": {"parameter": "f", "motions": []}}]})",
                "its blend has no motions"},
        BadCase{
            "BlendOnABool",
            R"({"parameters": {"f": "bool"}, )" CLIP
            R"(, "states": [{"name": "S", "blend": {"parameter": "f", "motions": [{"threshold": 0, "clip": "c"}]}}]})",
            "parameter 'f' is not a number"},
        BadCase{"NumberWithoutComparison",
                R"({"parameters": {"f": "float"}, )" CLIP R"(, "states": [{"name": "S", "clip": "c"}],
                    "transitions": [{"from": "S", "to": "S", "when": "f"}]})",
                "needs a comparison"},
        BadCase{"NegatedTrigger",
                R"({"parameters": {"t": "trigger"}, )" CLIP R"(, "states": [{"name": "S", "clip": "c"}],
                    "transitions": [{"from": "*", "to": "S", "when": "!t"}]})",
                "a trigger can only be tested as set"},
        BadCase{
            "UnknownTarget",
            "{" CLIP
            R"(, "states": [{"name": "S", "clip": "c"}], "transitions": [{"from": "S", "to": "T", "exitTime": 1}]})",
            "unknown state 'T'"},
        BadCase{"UnknownDefault", "{" CLIP R"(, "states": [{"name": "S", "clip": "c"}], "default": "T"})",
                "anim/bad.json: default: unknown state 'T'"},
        BadCase{"BadParameterType",
                R"({"parameters": {"p": "string"}, )" CLIP R"(, "states": [{"name": "S", "clip": "c"}]})",
                "unknown type 'string'"},
        BadCase{"ZeroFps", R"({"clips": {"c": {"frames": ["x"], "fps": 0}}, "states": [{"name": "S", "clip": "c"}]})",
                "fps must be a number above 0"},
        BadCase{"NoStates", "{" CLIP "}", "the controller has no states"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
