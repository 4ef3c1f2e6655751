#include "app/command_line.h"

#include <charconv>
#include <limits>

namespace fennow {
namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out, T min, T max) {
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

}  // namespace

std::string Usage() {
  return "usage: fennow [--headless] [--scene NAME] [--data-dir DIR] [--script FILE] [--frames N]\n"
         "              [--seed N] [--screenshot FILE] [--state-out FILE] [--log FILE] [--fps N]\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  RunOptions& o = r.options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) break;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) break;
    } else if (a == "--script") {
      if (!value(o.script)) break;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) break;
    } else if (a == "--state-out") {
      if (!value(o.stateOut)) break;
    } else if (a == "--log") {
      if (!value(o.logFile)) break;
    } else if (a == "--frames") {
      if (!value(v)) break;
      if (!ParseNumber(v, o.frames, 0, std::numeric_limits<int>::max())) {
        r.error = "--frames wants a whole number of frames, not '" + v + "'";
        break;
      }
    } else if (a == "--seed") {
      if (!value(v)) break;
      if (!ParseNumber<std::uint32_t>(v, o.seed, 0, std::numeric_limits<std::uint32_t>::max())) {
        r.error = "--seed wants a whole number, not '" + v + "'";
        break;
      }
    } else if (a == "--fps") {
      if (!value(v)) break;
      if (!ParseNumber(v, o.fps, 1, 1000)) {
        r.error = "--fps wants a number from 1 to 1000, not '" + v + "'";
        break;
      }
    } else {
      r.error = "unknown option '" + a + "'";
      break;
    }
  }
  return r;
}

}  // namespace fennow
