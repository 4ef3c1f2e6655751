#pragma once
// What a recording of the game carries besides input, and how a replay checks itself against it:
// the data files a session starts from, and the checkpoints (scene, flags, hero) it compares.

#include <string>
#include <utility>
#include <vector>

namespace engine {
struct RecordingInfo;
struct Script;
class Recorder;
class Platform;
}  // namespace engine

namespace fennow {

// The preferences and the save as they are in the data folder now (the files that exist).
std::vector<std::pair<std::string, std::string>> ReadSessionData();
// Lays a recording's data files into the data folder, replacing what is there.
bool WriteSessionData(const engine::RecordingInfo& recording, std::string* error);

// The state a checkpoint keeps, as one line of JSON: the active scene, the story and location
// flags, and the hero's position (null where there is none).
std::string CheckpointState();
// "" when the state now is the recorded one; otherwise what differs, in words.
std::string CompareCheckpoint(const std::string& recorded);

// Where an F9 recording goes: <data folder>/recordings/session-<date>-<time>.txt.
std::string NewRecordingPath();

// Reads a recording for --replay; false (the reasons logged) when it is none or has bad lines.
// A recording cut short is fine: it replays its whole frames, with a warning.
bool LoadRecording(const std::string& path, engine::Script& out);
// F9: starts recording the session into the data folder, or stops the recording running. The
// recording starts where the session started when the recorder kept it (a window keeps it);
// otherwise from the scene of the moment, with a fresh seed so the replay's random numbers are
// the session's.
void ToggleRecording(engine::Recorder& recorder, engine::Platform& platform);

}  // namespace fennow
