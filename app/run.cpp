#include "app/run.h"
#include "app/session_recording.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/core/files.h"
#include "engine/core/folder_lock.h"
#include "engine/core/log.h"
#include "engine/core/state_report.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input_system.h"
#include "engine/input/recorder.h"
#include "engine/input/script.h"
#include "engine/input/script_runner.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene_manager.h"
#include "src/game.h"

namespace fennow {
namespace {

// Ctrl+C or a polite kill ends the run the way quitting does: the frame finishes, the output
// files are written and the temporary data folder goes.
volatile std::sig_atomic_t stopAsked = 0;
void AskToStop(int) { stopAsked = 1; }

std::string MakeTempDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fennow-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

int RunGame(const RunOptions& commandLine) {
  using namespace engine;
  RunOptions options = commandLine;
  std::string logError;
  if (!options.logFile.empty() && !Log::SetFile(options.logFile, &logError)) {
    std::fprintf(stderr, "cannot write the log file %s: %s\n", options.logFile.c_str(), logError.c_str());
    return 2;
  }
  // The log file takes its place when the run ends, however it ends.
  struct CloseLog {
    ~CloseLog() { engine::Log::SetFile(""); }
  } closeLog;
  // A replay starts where its session started: its scene, its seed, its preferences and save
  // (in a fresh data folder, so a player's own save is never touched).
  Script recording;
  int recordedTouch = -1;
  if (!options.replay.empty()) {
    if (!LoadRecording(options.replay, recording)) return kExitBadScript;
    if (!options.scene.empty() && options.scene != recording.recording.scene)
      Log::Warning("[Replay] the recording starts in " + recording.recording.scene + "; --scene " + options.scene +
                   " is left aside");
    recordedTouch = recording.recording.touchScreen;
    options.scene = recording.recording.scene;
    options.seed = recording.recording.seed;
  }
  std::string dataDir = options.dataDir;
  // A headless run (or a replay) without a data folder gets a fresh one, and takes it away when
  // it ends.
  struct RemoveTempDir {
    std::string dir;
    ~RemoveTempDir() {
      std::error_code ec;
      if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
  } tempDir;
  if (dataDir.empty() && (options.headless || !options.replay.empty())) tempDir.dir = dataDir = MakeTempDataDir();
  if (!dataDir.empty()) Files::SetDataDir(dataDir);
  // One game per data folder: a second copy on the same folder says so and goes.
  std::unique_ptr<FolderLock> dataLock;
  std::string lockWhy;
  switch (FolderLock::Take(Files::DataDir(), kLockFile, &dataLock, &lockWhy)) {
    case FolderLock::Result::Locked: break;
    case FolderLock::Result::HeldByOther:
      std::fprintf(stderr, "fennow: another copy of the game is already running on the data folder %s (%s)\n",
                   Files::DataDir().c_str(), lockWhy.c_str());
      Log::Error("another copy of the game is already running on the data folder " + Files::DataDir());
      return kExitAlreadyRunning;
    case FolderLock::Result::Unavailable:
      Log::Warning("the data folder cannot be locked (" + lockWhy + "); playing on without the lock");
      break;
  }
  if (!options.replay.empty()) {
    std::string why;
    if (!WriteSessionData(recording.recording, &why)) {
      Log::Error("[Replay] cannot lay out the recorded data files: " + why);
      return 2;
    }
  }

  EngineConfig config;
  config.headless = options.headless;
  config.seed = options.seed;
  // A script plays on the fixed frame time in a window too: its timed steps then land where they
  // land headless, whatever the real frame times are.
  const bool fixedTime = options.headless || !options.script.empty();
  config.fixedFrameTime = fixedTime ? 1.0f / static_cast<float>(options.fps) : 0.0f;
  Engine engine(config);
  RegisterGameTypes();

  // A script is checked whole before anything runs: a bad line ends the run here.
  Script script;
  if (!options.script.empty()) {
    ScriptParseResult parsed = LoadScript(options.script, &InputSystem::Get().actions());
    if (!parsed.ok()) {
      for (const std::string& e : parsed.errors) Log::Error("[Script] " + e);
      return kExitBadScript;
    }
    script = std::move(parsed.script);
  }

  Recorder recorder(engine);
  recorder.SetCheckpoint(CheckpointState);
  recorder.SetScreenProbe([] { return std::pair{Graphics::screenWidth(), Graphics::screenHeight()}; });
  std::unique_ptr<Platform> platform;

  PlatformOptions platformOptions;
  platformOptions.headless = options.headless;
  platformOptions.deviceInput = options.replay.empty();
  platformOptions.onRecordKey = [&recorder, &platform] { ToggleRecording(recorder, *platform); };
  platformOptions.iconPath = Files::AssetPath(kWindowIcon);
  platformOptions.appId = kAppId;
  if (!options.headless) platformOptions.windowStateFile = Files::Join(Files::DataDir(), kWindowFile);
  platform = CreatePlatform(platformOptions);
  std::string error;
  if (!options.headless) InputSystem::ConfigurePlatformHints();
  if (!platform->Open(platformOptions, &error)) {
    Log::Error("cannot open the platform: " + error);
    return 2;
  }
  InputSystem::Get().SetScreenSize({platformOptions.width, platformOptions.height});
  if (!options.headless && !InputSystem::Get().OpenDevices(&error)) Log::Warning("no game pads: " + error);
  // A replay's machine has a touch screen when the recorded one had.
  if (!options.replay.empty() && recordedTouch >= 0) InputSystem::Get().SetTouchScreenPresent(recordedTouch == 1);
  // Sound: a window gets the audio device; headless runs stay on the silent backend.
  if (!options.headless && !AudioSystem::Open(&error)) Log::Warning("no sound: " + error);

  StateReport::Set("scene", [](nlohmann::json& j) { j = SceneManager::Get().ActiveSceneName(); });
  StateReport::Set("frame", [](nlohmann::json& j) { j = Time::FrameCount(); });

  std::unique_ptr<ScriptRunner> runner;
  if (!options.replay.empty()) {
    runner = std::make_unique<ScriptRunner>(engine, std::move(recording));
    runner->SetCheckpointHandler(CompareCheckpoint);
    runner->SetScreenHandler([&platform](int width, int height) {
      platform->Resize(width, height);
      InputSystem::Get().SetScreenSize({width, height});
    });
    // Each frame takes the time step it took when it was recorded.
    engine.SetFrameTimeSource([&runner] { return runner->PendingFrameTime(); });
  } else if (!options.script.empty()) {
    runner = std::make_unique<ScriptRunner>(engine, std::move(script));
    // World coordinates in a script go through the main camera of the moment.
    runner->SetWorldToScreen([](Vec2 world) -> std::optional<Vec2> {
      const Camera* camera = Camera::main();
      if (!camera) return std::nullopt;
      return camera->WorldToScreenPoint(Vec3(world));
    });
  }
  // A screenshot line works in a script and in a recording a person has added it to.
  if (runner)
    runner->SetScreenshotHandler(
        [&platform](const std::string& path, std::string* why) { return platform->SaveScreenshot(path, why); });
  if (runner)
    StateReport::Set("script", [&runner](nlohmann::json& j) {
      j = {{"finished", runner->Finished()}, {"line", runner->CurrentLine()}, {"failure", runner->Failure()}};
    });

  const std::string scene = options.scene.empty() ? kFirstScene : options.scene;
  int status = 0;
  if (!options.record.empty()) {
    std::string why;
    if (!recorder.Start(options.record, {scene, options.seed, InputSystem::Get().TouchInUse(), ReadSessionData()},
                        &why)) {
      Log::Error("[Recorder] " + why);
      return 3;
    }
    Log::Info("[Recorder] recording to " + options.record);
  } else if (!options.headless && options.replay.empty()) {
    // A window keeps its session, so that F9 can write it from its very start.
    recorder.KeepSession({scene, options.seed, InputSystem::Get().TouchInUse(), ReadSessionData()});
  }
  // The file is checked now; its references are linked when the switch happens in the first
  // frame, so a scene that fails there fails the run too.
  SceneLoadHandle firstLoad = SceneManager::Get().LoadSceneAsync(scene);
  if (firstLoad->failed) {
    status = 2;
  } else {
    // A script runs the game until it ends (or --frames, whichever comes first).
    int frames = options.frames;
    if (frames < 0 && options.headless && !runner) frames = 1;
    std::signal(SIGINT, AskToStop);
    std::signal(SIGTERM, AskToStop);
    for (int i = 0; (frames < 0 || i < frames) && !engine.quitRequested() && !stopAsked; ++i) {
      engine.RunFrame();
      if (firstLoad && firstLoad->failed) break;
      if (runner && runner->Finished()) break;
    }
    if (firstLoad->failed) {
      Log::Error("the first scene '" + scene + "' could not be loaded");
      status = 2;
    } else if (runner && runner->Failed()) {
      status = kExitScriptFailed;
    } else if (runner && !runner->Finished()) {
      Log::Warning("[Script] the run ended at line " + std::to_string(runner->CurrentLine()) +
                   ", before the script did");
    }
  }
  recorder.Stop();
  if (!options.replay.empty() && runner) {
    const RecordingInfo& info = runner->Recording();
    if (info.complete && runner->Finished() && !info.finalCheckpoint.empty())
      runner->CheckFinal(info.finalFrame, info.finalCheckpoint);
    if (!runner->Divergence().empty()) {
      Log::Error("[Replay] " + options.replay + ": the game left the recording " + runner->Divergence());
      if (status == 0) status = kExitReplayDiverged;
    } else {
      Log::Info("[Replay] " + options.replay + ": " + std::to_string(runner->FramesReplayed()) + " frames replayed, " +
                std::to_string(runner->CheckpointsMatched()) + " checkpoints matched");
    }
  }

  if (status == 0 && !options.screenshot.empty() && !platform->SaveScreenshot(options.screenshot, &error)) {
    Log::Error("cannot write the screenshot " + options.screenshot + ": " + error);
    status = 3;
  }
  if (!options.stateOut.empty()) {
    std::string why;
    if (!Files::WriteAtomic(options.stateOut, StateReport::Build(), false, &why)) {
      Log::Error("cannot write the state file: " + why);
      status = status ? status : 3;
    }
  }
  StateReport::Clear();
  runner.reset();
  AudioSystem::Close();
  platform->Close();
  return status;
}

}  // namespace fennow
