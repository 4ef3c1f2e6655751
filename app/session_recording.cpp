/*
 * Gathers and restores the data files a session starts from, and boils the game's state down to a
 * small JSON checkpoint that a replay compares with the recorded one. State comes from StateReport
 * and files from the data folder, both shared with the rest of the program, so RunGame sets that
 * folder before it lays files out here. A replay loads its recording, writes the files, then
 * compares checkpoints as it plays; the record key picks a new path and leaves the writing to the
 * Recorder.
 */
#include "app/session_recording.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/state_report.h"
#include "engine/input/input_system.h"
#include "engine/input/recorder.h"
#include "engine/input/script.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_manager.h"
#include "src/core/global_flags.h"

namespace fennow {
namespace {

using engine::Files;
using GameManagement::GlobalFlags;

// Reading and wiping both walk this list, so a recording and its replay agree on which files
// count.
const char* const kSessionFiles[] = {GlobalFlags::PREF_FILE_NAME, GlobalFlags::SAVE_FILE_NAME};

// All four keys are present in the result, null where the report has nothing, so the comparison
// can index them without checking.
nlohmann::json Checkpoint() {
  // The false turns parse exceptions off; broken text becomes a discarded value, which fails the
  // is_object test below.
  nlohmann::json all = nlohmann::json::parse(engine::StateReport::Build(), nullptr, false);
  nlohmann::json out = {{"scene", nullptr}, {"flags", nullptr}, {"locations", nullptr}, {"hero", nullptr}};
  if (!all.is_object()) return out;
  for (const char* key : {"scene", "flags", "locations"})
    if (all.contains(key)) out[key] = all[key];
  // Only the position is kept, so other changes in the hero's report do not count as leaving the
  // recording.
  if (all.contains("hero") && all["hero"].is_object() && all["hero"].contains("position"))
    out["hero"] = all["hero"]["position"];
  return out;
}

std::string Show(const nlohmann::json& j) {
  return j.is_null() ? "none" : j.is_string() ? j.get<std::string>() : j.dump();
}

// Each name whose value differs between two tables of flags.
void CompareTable(const char* what, const nlohmann::json& now, const nlohmann::json& then,
                  std::vector<std::string>& out) {
  // Without two tables the values are compared whole; null on both sides is a match.
  if (!now.is_object() || !then.is_object()) {
    if (now != then) out.push_back(std::string(what) + " are " + Show(now) + ", the recording had " + Show(then));
    return;
  }
  // Indexing a const JSON object with an absent key is undefined, hence the contains test. A
  // missing name reads as null and is shown as "none".
  auto value = [](const nlohmann::json& table, const std::string& key) {
    return table.contains(key) ? table[key] : nlohmann::json();
  };
  // This pass finds changed and lost names, the next one only new names, so none is reported
  // twice. With {a:1, b:2} recorded and {a:1, b:3, c:4} now, b comes from here and c from below.
  for (const auto& [key, v] : then.items())
    if (value(now, key) != v)
      out.push_back(std::string(what) + " " + key + " is " + Show(value(now, key)) + ", the recording had " + Show(v));
  for (const auto& [key, v] : now.items())
    if (!then.contains(key))
      out.push_back(std::string(what) + " " + key + " is " + Show(v) + ", the recording had none");
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ReadSessionData() {
  std::vector<std::pair<std::string, std::string>> out;
  // A file that cannot be read is left out rather than stored empty.
  for (const char* name : kSessionFiles)
    if (auto text = Files::ReadText(Files::Join(Files::DataDir(), name))) out.emplace_back(name, *text);
  return out;
}

bool WriteSessionData(const engine::RecordingInfo& recording, std::string* error) {
  // The recording lists only files that existed, so old ones must go first; a leftover save would
  // start the replay from a state the session never had.
  for (const char* name : kSessionFiles) Files::Remove(Files::Join(Files::DataDir(), name));
  // Stops at the first failed write, with the files before it already in place.
  for (const auto& [name, contents] : recording.data)
    if (!Files::WriteAtomic(Files::Join(Files::DataDir(), name), contents, false, error)) return false;
  return true;
}

std::string CheckpointState() { return Checkpoint().dump(); }

std::string CompareCheckpoint(const std::string& recorded) {
  const nlohmann::json now = Checkpoint();
  const nlohmann::json then = nlohmann::json::parse(recorded, nullptr, false);
  // Unreadable text counts as a difference, so the replay reports it instead of throwing.
  if (!then.is_object()) return "the recorded checkpoint is not a JSON object";
  std::vector<std::string> differences;
  // value() with a null default lets a recorded checkpoint that lacks a key compare like one that
  // holds null there.
  if (now["scene"] != then.value("scene", nlohmann::json()))
    differences.push_back("the scene is " + Show(now["scene"]) + ", the recording had " +
                          Show(then.value("scene", nlohmann::json())));
  CompareTable("flag", now["flags"], then.value("flags", nlohmann::json()), differences);
  CompareTable("location", now["locations"], then.value("locations", nlohmann::json()), differences);
  // Positions must match exactly; no tolerance is applied.
  if (now["hero"] != then.value("hero", nlohmann::json()))
    differences.push_back("the hero is at " + Show(now["hero"]) + ", the recording had " +
                          Show(then.value("hero", nlohmann::json())));
  std::string out;
  // Six differences give the first four joined by "; " and then "; and 2 more". With none the
  // result stays empty, which means a match.
  for (std::size_t k = 0; k < differences.size() && k < 4; ++k) out += (k ? "; " : "") + differences[k];
  if (differences.size() > 4) out += "; and " + std::to_string(differences.size() - 4) + " more";
  return out;
}

std::string NewRecordingPath() {
  const std::string folder = Files::Join(Files::DataDir(), "recordings");
  Files::CreateDirectories(folder);
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  // The stamp takes 15 characters and a terminator, well within the 32.
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string path = Files::Join(folder, std::string("session-") + stamp + ".txt");
  // Names are exact to the second, so a second recording within it gets "-2", the next "-3".
  for (int n = 2; Files::Exists(path); ++n)
    path = Files::Join(folder, std::string("session-") + stamp + "-" + std::to_string(n) + ".txt");
  return path;
}

bool LoadRecording(const std::string& path, engine::Script& out) {
  engine::ScriptParseResult parsed = engine::LoadScript(path);
  // An ordinary script parses without errors but carries version 0; adding it to the errors lets
  // one loop log both kinds of failure.
  if (parsed.ok() && parsed.script.recording.version == 0) parsed.errors.push_back(path + ": not a recording");
  if (!parsed.ok()) {
    for (const std::string& e : parsed.errors) engine::Log::Error("[Replay] " + e);
    return false;
  }
  out = std::move(parsed.script);
  // Refers to out because parsed.script has just been moved from.
  const engine::RecordingInfo& info = out.recording;
  if (!info.cut.empty())
    engine::Log::Warning("[Replay] " + path + " was cut short (" + info.cut + " left off); replaying its " +
                         std::to_string(info.frames) + " whole frames");
  return true;
}

void ToggleRecording(engine::Recorder& recorder, engine::Platform& platform) {
  using engine::Log;
  if (recorder.recording()) {
    recorder.Stop();
    Log::Info("[Recorder] recording stopped: " + recorder.path() + " (" + std::to_string(recorder.frames()) +
              " frames)");
    platform.ShowRecordingMark(false);
    return;
  }
  std::string why;
  const std::string path = NewRecordingPath();
  if (recorder.keepingSession()) {
    // The session from its start: the replay meets the bug the way the player did.
    if (!recorder.SaveSession(path, &why)) {
      Log::Error("[Recorder] " + why);
      return;
    }
    Log::Info("[Recorder] recording to " + path + ", from the start of the session (F9 stops it)");
  } else {
    // From the scene of the moment, with a fresh seed so the replay's random numbers are the session's.
    const std::uint32_t seed = engine::Random::Generator()();
    // The running game must go on from the very number the session stores, or its later random
    // draws would differ from the replay's.
    engine::Random::Seed(seed);
    const engine::Recorder::Session session{engine::SceneManager::Get().ActiveSceneName(), seed,
                                            engine::InputSystem::Get().TouchInUse(), ReadSessionData()};
    if (!recorder.Start(path, session, &why)) {
      Log::Error("[Recorder] " + why);
      return;
    }
    Log::Info("[Recorder] recording to " + path + ", from this scene on (F9 stops it)");
  }
  // Both failures above return early, so the mark appears only once a recording has been started.
  platform.ShowRecordingMark(true);
}

}  // namespace fennow
