#pragma once
// One run of the game: set up the engine and platform from the options, play, report.

#include "app/command_line.h"

namespace fennow {

inline constexpr const char* kFirstScene = "Splash";

// Returns the process exit status: 0 when the run went as asked.
int RunGame(const RunOptions& options);

}  // namespace fennow
