/*
 * Turns the words of the command line into a RunOptions and builds the help, version and error
 * texts. The parser looks each word up in the option table, settles where its value comes from and
 * hands it to that row's apply, which writes one field or returns an error. The first error ends
 * the walk; options applied before it stay in the result, so a caller must look at error first.
 * The help text and the spelling hint read the same table.
 */
#include "app/command_line.h"

#include <algorithm>
#include <charconv>
#include <limits>

#ifndef FENNOW_VERSION
#define FENNOW_VERSION "0.0.0"
#endif

namespace fennow {
namespace {

// The whole text must be a number within min and max, both included. On failure out keeps its old
// value, so the default in RunOptions stays.
template <typename T>
bool ParseNumber(const std::string& text, T& out, T min, T max) {
  T value{};
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use: "60x" yields 60 with ptr at the x, so
  // ptr must reach the end. Empty text and overflow come back through ec.
  if (ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max) return false;
  out = value;
  return true;
}

// Returns the empty string that means "no error", so a table row can store and answer in one
// expression.
std::string Set(std::string& slot, const std::string& value) {
  slot = value;
  return {};
}

// Row order is the order --help prints. The lambdas capture nothing, which lets them convert to
// the plain function pointer in OptionInfo.
const OptionInfo kOptions[] = {
    {"--help", "-h", nullptr, "print this list of options and exit",
     [](RunOptions& o, const std::string&) {
       o.help = true;
       return std::string();
     }},
    {"--version", "-V", nullptr, "print the version and exit",
     [](RunOptions& o, const std::string&) {
       o.version = true;
       return std::string();
     }},
    {"--headless", nullptr, nullptr, "no window and no sound device; a fixed frame time",
     [](RunOptions& o, const std::string&) {
       o.headless = true;
       return std::string();
     }},
    {"--scene", nullptr, "NAME", "start in scene NAME instead of the splash",
     [](RunOptions& o, const std::string& v) { return Set(o.scene, v); }},
    {"--data-dir", nullptr, "DIR", "keep the save and preferences in DIR (headless: a fresh temporary folder)",
     [](RunOptions& o, const std::string& v) { return Set(o.dataDir, v); }},
    {"--script", nullptr, "FILE", "play the input script FILE; a failed wait exits with 4, a bad line with 5",
     [](RunOptions& o, const std::string& v) { return Set(o.script, v); }},
    {"--frames", nullptr, "N", "stop after N frames (headless: 1, or the end of the script)",
     [](RunOptions& o, const std::string& v) {
       // The lower bound 0 keeps -1, the "until quit" default, from being given by hand.
       if (ParseNumber(v, o.frames, 0, std::numeric_limits<int>::max())) return std::string();
       return "--frames wants a whole number of frames, not '" + v + "'";
     }},
    {"--seed", nullptr, "N", "seed of the random generator (default 12345)",
     [](RunOptions& o, const std::string& v) {
       // T is spelled out because the literal 0 is an int and would clash with std::uint32_t in
       // deduction.
       if (ParseNumber<std::uint32_t>(v, o.seed, 0, std::numeric_limits<std::uint32_t>::max())) return std::string();
       return "--seed wants a whole number, not '" + v + "'";
     }},
    {"--fps", nullptr, "N", "frames per second of the fixed frame time, headless or under a script (default 60)",
     [](RunOptions& o, const std::string& v) {
       // RunGame divides 1.0f by this number, so 0 must not get through.
       if (ParseNumber(v, o.fps, 1, 1000)) return std::string();
       return "--fps wants a number from 1 to 1000, not '" + v + "'";
     }},
    {"--screenshot", nullptr, "FILE", "write the last frame to FILE as PNG",
     [](RunOptions& o, const std::string& v) { return Set(o.screenshot, v); }},
    {"--state-out", nullptr, "FILE", "write the final state (scene, flags, hero, ...) to FILE as JSON",
     [](RunOptions& o, const std::string& v) { return Set(o.stateOut, v); }},
    {"--log", nullptr, "FILE", "copy every log line into FILE",
     [](RunOptions& o, const std::string& v) { return Set(o.logFile, v); }},
    {"--record", nullptr, "FILE", "record the session into FILE (every input, frame time and checkpoint) for --replay",
     [](RunOptions& o, const std::string& v) { return Set(o.record, v); }},
    {"--replay", nullptr, "FILE", "play a recorded session again frame for frame; exits with 6 where it diverges",
     [](RunOptions& o, const std::string& v) { return Set(o.replay, v); }},
};

const OptionInfo* Find(const std::string& word) {
  for (const OptionInfo& option : kOptions)
    if (word == option.name || (option.shortName && word == option.shortName)) return &option;
  return nullptr;
}

// Letters to change, add or drop to turn a into b.
std::size_t EditDistance(const std::string& a, const std::string& b) {
  // A single row stands in for the full table: after round i, row[j] is the distance from the
  // first i letters of a to the first j letters of b.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    // Keeps the previous round's row[j - 1], which is overwritten before row[j] needs it.
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      // The three candidates are dropping a letter of a, adding one of b, and changing one (free
      // when they match).
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::string UnknownOption(const std::string& word) {
  std::string error = "unknown option '" + word + "'";
  const OptionInfo* closest = nullptr;
  std::size_t best = 3;  // a typo of one or two letters
  for (const OptionInfo& option : kOptions) {
    std::size_t d = EditDistance(word, option.name);
    // Strictly less, so on a tie the earlier row wins: "--sceen" is 2 away from both --scene and
    // --seed, and --scene is offered.
    if (d < best) best = d, closest = &option;
  }
  if (closest) error += " (did you mean " + std::string(closest->name) + "?)";
  return error;
}

}  // namespace

std::span<const OptionInfo> CommandLineOptions() { return kOptions; }

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string word = args[i];
    std::optional<std::string> value;
    // Only the first '=' splits, so --data-dir=/a=b gives "/a=b". The word is then cut to the bare
    // name for the lookup and the messages.
    if (std::size_t eq = word.find('='); word.starts_with("--") && eq != std::string::npos) {
      value = word.substr(eq + 1);
      word.resize(eq);
    }
    const OptionInfo* option = Find(word);
    if (!option) {
      r.error = word.starts_with("-") ? UnknownOption(word) : "unexpected argument '" + word + "'";
      break;
    }
    // Tests for presence, not content: "--help=" is refused too.
    if (!option->valueName && value) {
      r.error = word + " takes no value";
      break;
    }
    if (option->valueName && !value) {
      if (i + 1 >= args.size()) {
        r.error = word + " needs a value (" + option->valueName + ")";
        break;
      }
      // The next word is taken as it stands, even with a leading dash, so "--frames -1" gets the
      // message of its own row. The increment keeps it from being read as an option.
      value = args[++i];
    }
    r.error = option->apply(r.options, value.value_or(""));
    if (!r.error.empty()) break;
  }
  // Waits until the whole line is read, so the order of the options does not matter.
  if (r.error.empty() && !r.options.replay.empty() && (!r.options.script.empty() || !r.options.record.empty()))
    r.error = "--replay plays its recording's input; it does not go with --script or --record";
  return r;
}

std::string HelpText() {
  std::string out =
      "usage: fennow [OPTION]...\n"
      "Fennow, a small tea-loving hero's adventure. Without options it opens a window.\n\n";
  std::vector<std::string> left;
  std::size_t width = 0;
  for (const OptionInfo& option : kOptions) {
    // Four spaces fill the place of "-h, " so the long names line up.
    std::string l = option.shortName ? std::string(option.shortName) + ", " : "    ";
    l += option.name;
    if (option.valueName) l += std::string(" ") + option.valueName;
    width = std::max(width, l.size());
    left.push_back(std::move(l));
  }
  // Widths are known only after the first pass. The widest entry, "--screenshot FILE" with its
  // indent, is 21 long, so "-h, --help" (10) gets 13 spaces.
  for (std::size_t i = 0; i < left.size(); ++i)
    out += "  " + left[i] + std::string(width + 2 - left[i].size(), ' ') + kOptions[i].help + "\n";
  out +=
      "\nSaves and preferences live in the per-user data folder ($XDG_DATA_HOME/fennow, usually\n"
      "~/.local/share/fennow). FENNOW_ASSETS names another game-data folder.\n";
  return out;
}

std::string VersionText() { return std::string("fennow ") + FENNOW_VERSION + "\n"; }

std::string ErrorText(const std::string& error) {
  return "fennow: " + error + "\nTry 'fennow --help' for the list of options.\n";
}

}  // namespace fennow
