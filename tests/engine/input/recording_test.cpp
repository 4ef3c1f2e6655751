// Recordings: every raw input reads back as it was written, a cut recording keeps its whole
// frames only, and a recorded session fed back through the script runner gives the devices the
// very same frames, time steps and states.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/gamepads.h"
#include "engine/input/input_system.h"
#include "engine/input/recorder.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "tests/engine/temp_dir.h"

namespace enginetest {
namespace {

using namespace engine;
using K = RawInput::Kind;

// Floats are compared with ==, so a value that loses its last bit on the way through the text
// fails the test. The one pair this can't tell apart is -0.0f and 0.0f, which == treats as equal.
bool Same(const RawInput& a, const RawInput& b) {
  return a.kind == b.kind && a.key == b.key && a.id == b.id && a.code == b.code && a.down == b.down &&
         a.value == b.value && a.position.x == b.position.x && a.position.y == b.position.y && a.name == b.name;
}

TEST(RecordingFormat, EveryRawInputReadsBackBitForBit) {
  // The values are picked to break a careless writer. 719.99994f is the float just below 720 and
  // would round up to it with fewer digits, 1e-7f is tiny, and the pad name holds quotes and a #,
  // which elsewhere in a script starts a comment.
  const RawInput inputs[] = {
      RawInput::Key(keys::kReturn, true),
      RawInput::Key(1073742100, false),  // a key without a name
      RawInput::At(K::MouseMove, {0.1f, 719.99994f}),
      RawInput::Of(K::MouseDown, 0, 2),
      RawInput::Of(K::MouseUp, 0, 1),
      RawInput::At(K::Wheel, {0, -1.5f}),
      RawInput::At(K::TouchDown, {1e-7f, 333.333f}, 3),
      RawInput::At(K::TouchMove, {-0.0f, 12345.678f}, 3),
      RawInput::At(K::TouchUp, {640, 360}, 17),
      RawInput::Named(K::PadConnect, "Pad \"Two\" # 2", true, 0, 7),
      RawInput::Of(K::PadDisconnect, 7),
      RawInput::Pad(K::PadButton, 7, static_cast<int>(GamepadButton::DpadLeft), true),
      RawInput::Pad(K::PadAxis, 7, static_cast<int>(GamepadAxis::LeftY), false, -0.600000024f),
      RawInput::Named(K::Action, "Move Horizontal", false),
      RawInput::Named(K::Axis, "Move Vertical", false, 0.666389048f),
      RawInput::Of(K::FocusLost),
  };
  // The inputs are wrapped as a recording needs them: a header and a start line before, a frame
  // line and the closing end after.
  std::string text = "recording 1\nstart scene Somewhere seed 7\n";
  for (const RawInput& r : inputs) text += FormatRawInput(r) + "\n";
  text += "frame 1 took 0.0166666675\nend\n";
  ScriptParseResult parsed = ParseScript(text, "rec.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
  // Sixteen inputs give seventeen steps: the frame line is a step of its own, while the recording,
  // start and end lines are not. The loop below relies on this, since it pairs step k with input
  // k.
  ASSERT_EQ(parsed.script.steps.size(), std::size(inputs) + 1);
  for (std::size_t k = 0; k < std::size(inputs); ++k) {
    const ScriptStep& s = parsed.script.steps[k];
    SCOPED_TRACE(s.text);
    // Only Raw steps carry the whole input. The others spread it over the fields of an ordinary
    // script step, so position and value are compared one by one.
    if (s.kind == ScriptStepKind::Raw) {
      EXPECT_TRUE(Same(s.raw, inputs[k]));
    } else {
      // Touches, pointer moves and axes read as the script steps of the same words.
      EXPECT_EQ(s.a.x, inputs[k].position.x);
      EXPECT_EQ(s.a.y, inputs[k].position.y);
      EXPECT_EQ(s.value, inputs[k].value);
    }
  }
  // The frame line comes last, and its step holds the frame's time step in value, again exact to
  // the bit.
  EXPECT_EQ(parsed.script.steps.back().value, 0.0166666675f);
  EXPECT_EQ(parsed.script.recording.scene, "Somewhere");
  EXPECT_EQ(parsed.script.recording.seed, 7u);
  EXPECT_TRUE(parsed.script.recording.complete);
}

TEST(RecordingFormat, DataFilesKeepTheirContents) {
  // The save is valid JSON spread over several lines, yet a data line has to hold it on one, so
  // the layout may change and only the parsed values are compared.
  const std::string save = "{\n  \"flags\": {\"hasBook\": 1}\n}\n";
  // This text has a line break, a # and a lone quote in it, so it reads back whole only if the
  // writer escapes all three.
  const std::string damaged = "{\"flags\": tru\n#\"";
  const std::string text = "recording 1\n" + FormatDataLine("fennow.save", save) + "\n" +
                           FormatDataLine("fennow.pref", damaged) + "\nframe 1 took 0.02\n";
  ScriptParseResult parsed = ParseScript(text, "rec.txt");
  ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
  const auto& data = parsed.script.recording.data;
  ASSERT_EQ(data.size(), 2u);
  EXPECT_EQ(nlohmann::json::parse(data[0].second), nlohmann::json::parse(save));
  EXPECT_EQ(data[1].second, damaged);  // not JSON: kept to the byte
}

TEST(RecordingFormat, ACutRecordingKeepsItsWholeFrames) {
  // Whole, this text gives five steps: key down, frame 1, checkpoint 1, key up, frame 2. Each case
  // below adds to it or cuts it short.
  const std::string frames =
      "recording 1\nstart scene S seed 1\nkey down A\nframe 1 took 0.02\ncheckpoint 1 {\"scene\":\"S\"}\n"
      "key up A\nframe 2 took 0.03\n";
  struct Case {
    std::string text;
    std::size_t steps;
    long long frames;
    bool cut;
  };
  const Case cases[] = {
      {frames + "end\n", 5, 2, false},
      {frames + "key down B\ntouch down 1 10", 5, 2, true},  // cut in a line of frame 3
      {frames + "key down B\n", 5, 2, true},                 // cut between the lines of frame 3
      {frames.substr(0, frames.size() - 8), 2, 1, true},     // cut inside "frame 2 took"
      {frames + "checkpoint 2 {\"scene\":\"S\"}\nend\n", 5, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptParseResult parsed = ParseScript(c.text, "rec.txt");
    // A cut is no parse error, even where it leaves half a line behind. It shows in recording.cut,
    // which is empty for a recording that was closed.
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    EXPECT_EQ(parsed.script.steps.size(), c.steps);
    EXPECT_EQ(parsed.script.recording.frames, c.frames);
    EXPECT_EQ(!parsed.script.recording.cut.empty(), c.cut) << parsed.script.recording.cut;
  }
  ScriptParseResult closed = ParseScript(cases[4].text, "rec.txt");
  EXPECT_EQ(closed.script.recording.finalFrame, 2);
  EXPECT_EQ(closed.script.recording.finalCheckpoint, "{\"scene\":\"S\"}");
}

TEST(RecordingFormat, BadRecordingLinesNameTheirLine) {
  const char* bad[] = {
      "recording 2",  "start scene S",    "frame 3 took",        "frame 3 took -1",      "frame time 0",
      "screen 0 720", "mouse down thumb", "pad button 1 z down", "pad axis 1 leftx big", "action Confirm sideways",
      "focus gained", "checkpoint 3 [1]", "data ../x {}",        "key down Nope",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    // Each bad line stands second, after a good one, so the error must carry line number 2.
    // Parsing them one at a time also shows that one bad line gives one error and not a chain of
    // them.
    ScriptParseResult parsed = ParseScript(std::string("log first\n") + line + "\n", "rec.txt");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_TRUE(parsed.errors[0].starts_with("rec.txt:2: '")) << parsed.errors[0];
  }
}

// A run of frames with changing time steps and raw input, keeping what the devices latched.
struct Trace {
  // One line of text for each frame that ran, in order, so two runs compare with a single ==.
  std::vector<std::string> frames;
};

// Turns what the devices hold in this frame into text: frame number, time step, keys A and Space,
// then the pointers with their down and up edges and the pads with button A and the left stick. A
// difference in any of these makes the lines of the two runs differ.
std::string Latched(InputSystem& input) {
  std::string out = std::to_string(Time::FrameCount()) + " dt=" + FormatFloat(Time::UnscaledDeltaTime()) + " keys:";
  for (KeyCode k : {keys::kA, keys::kSpace}) out += input.keyboard().Held(k) ? "1" : "0";
  for (const Pointer& p : input.pointers().All())
    out += " p" + std::to_string(p.id) + "@" + FormatFloat(p.position.x) + "," + FormatFloat(p.position.y) +
           (p.down ? "d" : "") + (p.up ? "u" : "");
  for (const Gamepad& g : input.gamepads().All())
    out += " pad" + std::to_string(g.instanceId) + (g.Held(GamepadButton::A) ? "A" : "") +
           FormatFloat(g.Axis(GamepadAxis::LeftX));
  return out;
}

// Plays eight frames with a recorder running, then loads the file into a second engine and
// compares the latched states. Time is read through static functions, so the first engine's scope
// closes before the second engine is made.
TEST(RecordingSession, AReplayGivesTheDevicesTheRecordedFrames) {
  const TempDir dir("recording");
  const std::string path = (dir / "session.txt").string();
  Trace played, replayed;
  {
    EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = 1.0f / 60;
    Engine engine(config);
    InputSystem& input = engine.input();
    // The second engine never connects a pad itself. The pad can appear in the replayed lines only
    // if the recording also carries devices that were there before Start.
    input.gamepads().Connect(5, "Pad");  // plugged in before the recording starts
    Recorder recorder(engine);
    recorder.SetCheckpointInterval(0.05);
    recorder.SetCheckpoint([] { return std::string("{\"frame\":") + std::to_string(Time::FrameCount()) + "}"; });
    // The third field marks a touch screen and comes back from the file as touchScreen 1.
    ASSERT_TRUE(recorder.Start(path, {"S", 9, true, {}}, nullptr));
    // The steps are uneven on purpose: a replay that ran at the configured 1/60 s would show
    // another dt on most frames.
    const float steps[] = {1.0f / 60, 0.033f, 0.1f, 0.0125f, 0.021f, 0.05f, 0.017f, 0.019f};
    // Both runs read the devices in the same stage of the frame, otherwise the lines could differ
    // with equal input.
    engine.AddHook(FrameStage::Messages, [&] { played.frames.push_back(Latched(input)); });
    // f counts from zero and input goes in before RunFrame, so the branch for f == 1 feeds the
    // second frame. The first one runs without new input.
    for (int f = 0; f < 8; ++f) {
      engine.SetFixedFrameTime(steps[f]);
      // Between frames, as the platform polls them.
      if (f == 1) input.InjectKey(keys::kA, true);
      if (f == 2) input.InjectTouch(1, {100.25f, 200.5f}, true);
      if (f == 3) input.InjectTouchMove(1, {101.125f, 203.75f});
      if (f == 4) input.gamepads().SetButton(5, GamepadButton::A, true);
      if (f == 5) {
        input.gamepads().SetAxis(5, GamepadAxis::LeftX, -0.3f);
        input.InjectTouch(1, {101.125f, 203.75f}, false);
        input.InjectKey(keys::kSpace, true);
        input.InjectKey(keys::kSpace, false);  // a tap shorter than a frame
      }
      if (f == 6) input.InjectMouseMove({5, 6});
      if (f == 7) input.InjectMouseButton(MouseButton::Left, true);
      engine.RunFrame();
    }
    // Stop closes the file. The checks for complete and for 8 frames below depend on it.
    recorder.Stop();
  }
  ScriptParseResult parsed = LoadScript(path);
  ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
  EXPECT_EQ(parsed.script.recording.frames, 8);
  EXPECT_EQ(parsed.script.recording.touchScreen, 1);
  EXPECT_TRUE(parsed.script.recording.complete);
  {
    EngineConfig config;
    config.headless = true;
    config.fixedFrameTime = 1.0f / 60;
    Engine engine(config);
    // The script is moved into the runner, so the checks on parsed come before this line, and
    // later code asks runner.Recording() instead.
    ScriptRunner runner(engine, std::move(parsed.script));
    std::vector<std::string> differences;
    // The handler answers with an empty string for a match and with a description of the
    // difference otherwise.
    runner.SetCheckpointHandler([&](const std::string& recorded) {
      const std::string now = std::string("{\"frame\":") + std::to_string(Time::FrameCount()) + "}";
      return now == recorded ? std::string() : now + " vs " + recorded;
    });
    // Hands each recorded time step to the engine in place of the fixed 1/60 s from the config.
    engine.SetFrameTimeSource([&] { return runner.PendingFrameTime(); });
    engine.AddHook(FrameStage::Messages, [&] { replayed.frames.push_back(Latched(engine.input())); });
    while (!runner.Finished()) engine.RunFrame();
    // The final checkpoint is not among the steps, so the loop does not reach it and it has to be
    // compared by hand here.
    runner.CheckFinal(runner.Recording().finalFrame, runner.Recording().finalCheckpoint);
    EXPECT_EQ(runner.Divergence(), "");
    EXPECT_EQ(runner.CheckpointsMatched(), 3);
  }
  // Comparing whole vectors also checks their length: a replay with one frame too many or too few
  // fails.
  EXPECT_EQ(replayed.frames, played.frames);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST(RecordingSession, AKeptSessionIsWrittenFromItsStartWheneverItIsAskedFor) {
  const TempDir dir("recording");
  EngineConfig config;
  config.headless = true;
  config.fixedFrameTime = 1.0f / 60;
  Engine engine(config);
  Recorder recorder(engine);
  // Keeping starts before the first frame, so a file asked for later can still begin at frame 1.
  recorder.KeepSession({"S", 3, false, {{"fennow.pref", "{\"Language\":\"sch\"}"}}});
  // Key A goes down on even turns and up on odd ones. f restarts at zero with each call, so the
  // very first frame of the session presses A.
  auto frames = [&](int n) {
    for (int f = 0; f < n; ++f) {
      engine.input().InjectKey(keys::kA, f % 2 == 0);
      engine.RunFrame();
    }
  };
  frames(5);
  std::string error;
  // Saving writes the frames kept so far and leaves the recorder running, so later frames are
  // added to the same file until Stop.
  ASSERT_TRUE(recorder.SaveSession((dir / "first.txt").string(), &error)) << error;
  EXPECT_TRUE(recorder.recording());
  frames(3);
  recorder.Stop();
  EXPECT_FALSE(recorder.recording());
  // Stop ends the file but not the kept session, so the two frames that follow still count for the
  // second file.
  EXPECT_TRUE(recorder.keepingSession());
  frames(2);
  ASSERT_TRUE(recorder.SaveSession((dir / "second.txt").string(), &error)) << error;
  frames(1);
  recorder.Stop();

  struct Case {
    const char* file;
    long long frames;
  };
  // first.txt has 5 frames from before the save and 3 after it, 8 in all. second.txt has those 8,
  // the 2 run while no file was open and 1 after its save, 11 in all.
  for (const Case& c : {Case{"first.txt", 8}, Case{"second.txt", 11}}) {
    SCOPED_TRACE(c.file);
    ScriptParseResult parsed = LoadScript((dir / c.file).string());
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front();
    const RecordingInfo& info = parsed.script.recording;
    EXPECT_TRUE(info.complete);
    EXPECT_EQ(info.frames, c.frames);
    EXPECT_EQ(info.scene, "S");
    ASSERT_EQ(info.data.size(), 1u);
    EXPECT_EQ(parsed.script.steps.front().kind, ScriptStepKind::Raw);
    EXPECT_EQ(parsed.script.steps.front().raw.key, keys::kA);  // frame 1's key, from the session's start
  }
  // The last argument limits the size of the kept session. Twenty frames outgrow it, and then the
  // session is dropped as a whole rather than trimmed, so SaveSession has nothing to write and
  // returns false.
  recorder.KeepSession({"S", 3, false, {}}, 200);  // too small for more than a few frames
  frames(20);
  EXPECT_FALSE(recorder.keepingSession());
  EXPECT_FALSE(recorder.SaveSession((dir / "third.txt").string(), &error));
}

}  // namespace
}  // namespace enginetest
