#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/run.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fennow::ParseResult parsed = fennow::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "fennow: %s\n%s", parsed.error.c_str(), fennow::Usage().c_str());
    return 64;
  }
  if (parsed.options.help) {
    std::printf("%s", fennow::Usage().c_str());
    return 0;
  }
  return fennow::RunGame(parsed.options);
}
