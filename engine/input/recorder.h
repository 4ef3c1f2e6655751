#pragma once
// Records a session as it is played: a script (docs/script-format.md, "Recordings") of every
// raw input each frame latched, the frame's time step, the screen size when it changes, and every
// few seconds a checkpoint of the game's state, so a replay can tell where it left the session.
//
// Each frame is written when its input is latched, in one piece ending with its "frame N took"
// line, and flushed at once: a crash leaves a file that replays up to its last whole frame.
// The recording starts with the next frame after Start (so that frame's input is all of it) and
// Stop closes it with a last checkpoint and "end".
//
// A window keeps its whole session in memory (KeepSession) so that a recording asked for later
// (F9) starts where the session started and replays exactly: SaveSession writes what was kept
// and goes on into the file. Past a size cap the kept session is dropped and a recording starts
// from the moment it is asked for.

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/input/raw_input.h"

namespace engine {

class Recorder {
 public:
  struct Session {
    std::string scene;
    std::uint32_t seed = 0;
    bool touchScreen = false;                               // touch in use: the on-screen controls show
    std::vector<std::pair<std::string, std::string>> data;  // data-folder files it started from
  };
  using Checkpoint = std::function<std::string()>;  // the state now, as one line of JSON
  using ScreenProbe = std::function<std::pair<int, int>()>;

  explicit Recorder(Engine& engine);
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  void SetCheckpoint(Checkpoint checkpoint) { checkpoint_ = std::move(checkpoint); }
  void SetScreenProbe(ScreenProbe probe) { screen_ = std::move(probe); }
  void SetCheckpointInterval(double seconds) { interval_ = seconds; }

  // Opens (truncates) the file and writes the session's start. False with a reason on failure.
  bool Start(const std::string& path, const Session& session, std::string* error);
  // Keeps the session in memory from the next frame on, up to maxBytes of recording.
  void KeepSession(const Session& session, std::size_t maxBytes = 64u << 20);
  bool keepingSession() const { return keeping_; }
  // Writes the kept session into the file and records on into it. False when none is kept or
  // the file cannot be written.
  bool SaveSession(const std::string& path, std::string* error);
  // Closes the file (a last checkpoint and "end"); a kept session goes on being kept.
  void Stop();
  bool recording() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  long long frames() const { return frames_; }

 private:
  void Begin(const Session& session);
  void BeginFrame();
  void WriteFrame();
  void Write(const std::string& text);
  void CloseFile();
  void Detach();

  Engine& engine_;
  std::FILE* file_ = nullptr;
  std::string path_;
  Checkpoint checkpoint_;
  ScreenProbe screen_;
  double interval_ = 2.0;
  double sinceCheckpoint_ = 0;
  bool started_ = false;
  long long frames_ = 0;
  std::pair<int, int> lastScreen_{0, 0};
  std::string block_;
  bool keeping_ = false;
  std::string kept_;
  std::size_t maxKept_ = 0;
  std::vector<std::string> pads_;  // pads already plugged in, told in the first frame
  HookId beginHook_ = 0, writeHook_ = 0;
};

}  // namespace engine
