#pragma once
// Plays a script into the input system, one frame at a time, at frame step 1 (before the input
// latch), so the game sees scripted input exactly as it sees a player's.
//
// Steps run in order within a frame until one has to wait: a wait, a press or click (released
// at the start of the next frame), a timed hold or a drag. A wait that times out, a screenshot
// that cannot be written or world coordinates without a camera stop the script as failed, with
// a message naming the line.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/input/script.h"

namespace engine {

class InputSystem;

class ScriptRunner {
 public:
  using ScreenshotHandler = std::function<bool(const std::string& path, std::string* error)>;
  using WorldToScreen = std::function<std::optional<Vec2>(Vec2 world)>;

  ScriptRunner(Engine& engine, Script script);
  ~ScriptRunner();
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

  void SetScreenshotHandler(ScreenshotHandler handler) { screenshot_ = std::move(handler); }
  // The camera's conversion, for steps in world coordinates. Without one (and without the
  // process-wide default below) such a step fails.
  void SetWorldToScreen(WorldToScreen convert) { worldToScreen_ = std::move(convert); }
  static void SetDefaultWorldToScreen(WorldToScreen convert);
  // Where an object (by path) shows on the screen, for "at OBJECT" steps; the pointer router
  // installs the process-wide default. Nothing (or no such object) fails the step.
  using ObjectToScreen = std::function<std::optional<Vec2>(const std::string& path)>;
  static void SetDefaultObjectToScreen(ObjectToScreen convert);

  // A recording's replay: the checkpoint handler compares the state now with a recorded one and
  // returns what differs ("" when nothing does); the screen handler sets the screen's size.
  using CheckpointHandler = std::function<std::string(const std::string& recorded)>;
  void SetCheckpointHandler(CheckpointHandler handler) { checkpoint_ = std::move(handler); }
  void SetScreenHandler(std::function<void(int width, int height)> handler) { screen_ = std::move(handler); }
  // The recorded time step of the frame about to run (the next "frame N took" line), if any.
  std::optional<float> PendingFrameTime() const;
  // Compares a recording's closing checkpoint (after its last frame), when it has one.
  void CheckFinal(long long frame, const std::string& recorded);
  // The first checkpoint that differed: "after frame N (line L): what differs"; "" while none did.
  const std::string& Divergence() const { return divergence_; }
  int CheckpointsMatched() const { return checkpointsMatched_; }
  long long FramesReplayed() const { return framesReplayed_; }
  const RecordingInfo& Recording() const { return script_.recording; }

  bool Finished() const { return finished_; }  // every step done (or failed)
  bool Failed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }
  // The line of the step running now, or of the step that failed (0 when the script is done).
  int CurrentLine() const;

  // One frame's worth of the script (the PollInput hook calls it).
  void Tick();

 private:
  enum class Result { Next, NextFrame, Again, Fail };
  Result Run(const ScriptStep& step);
  std::optional<Vec2> ToScreen(const ScriptStep& step, Vec2 p);
  bool Elapsed(const ScriptDuration& d) const;
  void Fail(const ScriptStep& step, const std::string& why);

  Engine& engine_;
  InputSystem& input_;
  Script script_;
  std::size_t index_ = 0;
  bool stepStarted_ = false;
  int stepPhase_ = 0;
  std::uint64_t stepFrame_ = 0;
  double stepTime_ = 0;
  std::vector<std::function<void()>> releases_;  // done at the start of the next frame
  std::map<int, Vec2> touches_;                  // fingers a script put down, where they are
  Vec2 dragFrom_, dragTo_;
  int dragPointer_ = 0;
  ScreenshotHandler screenshot_;
  WorldToScreen worldToScreen_;
  bool finished_ = false;
  std::string failure_;
  CheckpointHandler checkpoint_;
  std::function<void(int, int)> screen_;
  std::string divergence_;
  int checkpointsMatched_ = 0;
  long long framesReplayed_ = 0;
  void Compare(long long frame, int line, const std::string& recorded);
  HookId hook_ = 0;
};

}  // namespace engine
