#pragma once
// The command line: one table of options (kOptions in command_line.cpp) that the parser, --help
// and the manual page check all read, so an option is added in one place.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fennow {

struct RunOptions {
  bool headless = false;
  std::string scene;    // empty: the first scene of the game
  std::string dataDir;  // empty: the platform's data folder (headless: a fresh temp folder)
  std::string script;
  int frames = -1;  // -1: until quit (headless without a script: 1 frame)
  std::uint32_t seed = 12345u;
  std::string screenshot;
  std::string stateOut;
  std::string logFile;
  std::string record;  // --record FILE
  std::string replay;  // --replay FILE
  int fps = 60;
  bool help = false;
  bool version = false;
};

// One option: its long name, an optional short name, the name of its value (none for a switch),
// and the one line --help prints for it. apply stores the value and returns an error, or "".
struct OptionInfo {
  const char* name;
  const char* shortName;
  const char* valueName;
  const char* help;
  std::string (*apply)(RunOptions& options, const std::string& value);
};

std::span<const OptionInfo> CommandLineOptions();

struct ParseResult {
  RunOptions options;
  std::string error;  // empty when the line was good
};

// Values follow their option as the next word or after '=' (--scene=Intro).
ParseResult ParseCommandLine(const std::vector<std::string>& args);
// What --help prints: a usage line, then every option of the table with its line.
std::string HelpText();
// What --version prints: "fennow 0.1.0".
std::string VersionText();
// Said after a bad command line: the error and where to look.
std::string ErrorText(const std::string& error);

}  // namespace fennow
