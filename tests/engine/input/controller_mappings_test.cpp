// Our controller mapping file: every line is well formed and the platform accepts all of them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/files.h"
#include "engine/input/gamepads.h"

namespace {

TEST(ControllerMappings, EveryLineIsWellFormed) {
  const std::string path = engine::Files::AssetPath("input/gamecontrollerdb.txt");
  auto text = engine::Files::ReadText(path);
  // The text is dereferenced next, so a file that can't be read has to end the test here.
  ASSERT_TRUE(text) << path;
  std::istringstream in(*text);
  std::string line;
  int mappings = 0, lineNo = 0;
  std::set<std::string> guids;
  std::vector<std::string> lines;
  while (std::getline(in, line)) {
    ++lineNo;
    // Skipped lines are counted before this point, so the reported numbers match the file as an
    // editor shows it.
    if (line.empty() || line[0] == '#') continue;
    ++mappings;
    lines.push_back(line);
    std::vector<std::string> fields;
    std::stringstream ss(line);
    // A comma at the end of a line adds no empty field, but an empty field in the middle is kept
    // and fails the colon check below.
    for (std::string f; std::getline(ss, f, ',');) fields.push_back(f);
    ASSERT_GE(fields.size(), 3u) << "line " << lineNo;
    const std::string& guid = fields[0];
    EXPECT_EQ(guid.size(), 32u) << "line " << lineNo;
    // The cast is needed because isxdigit is undefined for negative values, which a plain char can
    // hold.
    for (char c : guid) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << "line " << lineNo;
    EXPECT_TRUE(guids.insert(guid).second) << "line " << lineNo << " repeats a GUID";
    EXPECT_FALSE(fields[1].empty()) << "line " << lineNo;
    bool platform = false;
    for (std::size_t i = 2; i < fields.size(); ++i) {
      auto colon = fields[i].find(':');
      ASSERT_NE(colon, std::string::npos) << "line " << lineNo << ": " << fields[i];
      // Only the name before the colon is checked here; what it maps to is left to SDL below.
      std::string key = fields[i].substr(0, colon);
      if (key == "platform") {
        platform = true;
        continue;
      }
      EXPECT_TRUE(engine::GamepadButtonFromName(key) >= 0 || engine::GamepadAxisFromName(key) >= 0)
          << "line " << lineNo << ": unknown element " << key;
    }
    // Lines without a platform are skipped when the file is loaded.
    EXPECT_TRUE(platform) << "line " << lineNo;
  }
  // Without a minimum, a file of nothing but comments would pass.
  EXPECT_GE(mappings, 3);

  // The checks above need no SDL, so they still run on a machine where this part is skipped.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no controller subsystem: " << SDL_GetError();
  // 1: a new pad, 0: replaces a built-in line, -1: refused.
  for (const std::string& l : lines)
    EXPECT_GE(SDL_GameControllerAddMapping(l.c_str()), 0) << l << ": " << SDL_GetError();
  // Loads the file again through SDL's own reader, since lines that pass one by one don't prove
  // that the file as a whole can be read.
  EXPECT_GE(SDL_GameControllerAddMappingsFromFile(path.c_str()), 0) << SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
