// The command line: the parser, the --help text and the manual page all follow the one table of
// options, and a bad line says what is wrong.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/files.h"

namespace fennow {
namespace {

// Mixes the two ways to give a value, "--name value" and "--name=value", in one line to show that
// they can be combined.
TEST(CommandLine, ReadsEveryKindOfValue) {
  ParseResult r =
      ParseCommandLine({"--headless", "--scene", "Intro", "--frames=30", "--seed", "7", "--fps", "30", "--data-dir",
                        "d", "--script", "s.txt", "--screenshot", "a.png", "--state-out=st.json", "--log", "l.txt"});
  // Stops here on a parse error, since the options checked below would then mean little.
  ASSERT_EQ(r.error, "");
  const RunOptions& o = r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.scene, "Intro");
  EXPECT_EQ(o.frames, 30);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.fps, 30);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.screenshot, "a.png");
  EXPECT_EQ(o.stateOut, "st.json");
  EXPECT_EQ(o.logFile, "l.txt");
  EXPECT_TRUE(ParseCommandLine({"-h"}).options.help);
  EXPECT_TRUE(ParseCommandLine({"--version"}).options.version);
  EXPECT_EQ(ParseCommandLine({"--scene="}).options.scene, "");  // an empty value is still a value
}

// Whole messages are compared, so a change of wording has to be made here too. A suggestion
// appears only for a near miss: "--sene" is one letter short of "--scene", while "--windowed" gets
// none. The last seed is 2 to the power of 32, one more than 32 unsigned bits hold, and has to be
// refused rather than wrap to 0.
TEST(CommandLine, BadLinesSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {{"--sene", "Intro"}, "unknown option '--sene' (did you mean --scene?)"},
      {{"--windowed"}, "unknown option '--windowed'"},
      {{"Intro"}, "unexpected argument 'Intro'"},
      {{"--scene"}, "--scene needs a value (NAME)"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--frames", "many"}, "--frames wants a whole number of frames, not 'many'"},
      {{"--frames", "-1"}, "--frames wants a whole number of frames, not '-1'"},
      {{"--fps", "0"}, "--fps wants a number from 1 to 1000, not '0'"},
      {{"--seed", "4294967296"}, "--seed wants a whole number, not '4294967296'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
  }
  EXPECT_EQ(ErrorText("unknown option '--x'"),
            "fennow: unknown option '--x'\nTry 'fennow --help' for the list of options.\n");
}

TEST(CommandLine, HelpAndManualPageListEveryOptionOnce) {
  const std::string help = HelpText();
  // A page that cannot be read becomes an empty text, which the next check reports.
  std::string manual = engine::Files::ReadText(FENNOW_TEST_SOURCE "/../packaging/fennow.6").value_or("");
  ASSERT_FALSE(manual.empty());
  // The page's source writes hyphens as "\-", so they are turned into plain ones before option
  // names are searched for.
  for (std::size_t at; (at = manual.find("\\-")) != std::string::npos;) manual.replace(at, 2, "-");
  for (const OptionInfo& option : CommandLineOptions()) {
    SCOPED_TRACE(option.name);
    int lines = 0;
    std::istringstream in(help);
    for (std::string line; std::getline(in, line);) {
      // The added space keeps an option from matching a longer one that begins with the same
      // letters.
      if (line.find(std::string(option.name) + " ") == std::string::npos) continue;
      ++lines;
      EXPECT_NE(line.find(option.help), std::string::npos) << line;
      // Null for an option that takes no value.
      if (option.valueName) {
        EXPECT_NE(line.find(option.valueName), std::string::npos) << line;
      }
    }
    // Catches an option missing from the help as well as one listed twice.
    EXPECT_EQ(lines, 1);
    EXPECT_NE(manual.find(option.name), std::string::npos) << "the manual page lacks it";
  }
  EXPECT_TRUE(VersionText().starts_with("fennow ")) << VersionText();
}

}  // namespace
}  // namespace fennow
