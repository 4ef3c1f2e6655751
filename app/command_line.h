#pragma once
// fennow [--headless] [--scene NAME] [--data-dir DIR] [--script FILE] [--frames N] [--seed N]
//        [--screenshot FILE] [--state-out FILE] [--log FILE] [--fps N]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fennow {

struct RunOptions {
  bool headless = false;
  std::string scene;        // empty: the first scene of the game
  std::string dataDir;      // empty: the platform's data folder (headless: a fresh temp folder)
  std::string script;
  int frames = -1;          // -1: until quit (headless without a script: 1 frame)
  std::uint32_t seed = 12345u;
  std::string screenshot;
  std::string stateOut;
  std::string logFile;
  int fps = 60;
  bool help = false;
};

struct ParseResult {
  RunOptions options;
  std::string error;  // empty when the line was good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace fennow
