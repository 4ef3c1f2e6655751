/*
 * Parses the arguments without the program name, reports a bad line on stderr before help or
 * version are considered, and otherwise hands the options to RunGame.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fennow::ParseResult parsed = fennow::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fputs(fennow::ErrorText(parsed.error).c_str(), stderr);
    return 64;
  }
  // Help wins over version when both are given.
  if (parsed.options.help) {
    std::fputs(fennow::HelpText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::fputs(fennow::VersionText().c_str(), stdout);
    return 0;
  }
  return fennow::RunGame(parsed.options);
}
