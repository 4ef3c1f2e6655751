#pragma once
// One run of the game: set up the engine and platform from the options, play, report.

#include "app/command_line.h"

namespace fennow {

inline constexpr const char* kFirstScene = "Splash";
// The desktop's name for the game (its menu entry, icon and metainfo are named after it) and the
// window's icon, in the game's data.
inline constexpr const char* kAppId = "org.fennow.Fennow";
inline constexpr const char* kWindowIcon = "sprites/icon/fennow_icon.svg";
// The window's size and full-screen state, beside the preferences in the data folder.
inline constexpr const char* kWindowFile = "fennow.window";
// Held for the whole run: one game per data folder.
inline constexpr const char* kLockFile = "fennow.lock";

// Exit statuses besides 0 (the run went as asked): 2 the platform or the first scene failed,
// 3 a screenshot or the state file could not be written, 4 a script step failed (a wait timed
// out, for one), 5 the script (or recording) has bad lines, 6 a replay left its recording (a
// checkpoint differed), 7 another copy of the game runs on the same data folder, 64 a bad
// command line.
inline constexpr int kExitScriptFailed = 4;
inline constexpr int kExitBadScript = 5;
inline constexpr int kExitReplayDiverged = 6;
inline constexpr int kExitAlreadyRunning = 7;

// Returns the process exit status: 0 when the run went as asked.
int RunGame(const RunOptions& options);

}  // namespace fennow
