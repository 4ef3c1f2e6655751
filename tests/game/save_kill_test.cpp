// A child process saves as fast as it can and is killed at random moments; every time, the file
// on disk must load as a complete, consistent save.

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/object/game_object.h"
#include "src/core/save_file.h"
#include "src/core/save_manager.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using fennow::GameManagement::SaveSystem::SaveFile;

constexpr int kFlags = 200;

std::string FlagName(int i) {
  std::string n = std::to_string(i);
  return "flag_" + std::string(3 - n.size(), '0') + n;
}

// Never returns: loads what the last child left, signals once it has saved, then sets flag
// (n % 200) to n for n = 0, 1, 2 ... until killed.
[[noreturn]] void SaveForever(const std::string& dir, int readyFd) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::EngineConfig config;
  config.headless = true;
  engine::Engine engine(config);
  engine::Files::SetDataDir(dir);
  auto* save = engine::GameObject::Create("GameManager")->AddComponent<SaveManager>();
  for (int i = 0; i < kFlags; ++i) save->flags.Add(FlagName(i), -1);
  save->locations = ContentLocations();
  save->lastScene = "FennowHouse";
  try {
    save->LoadGame();
  } catch (...) {
    ::_exit(3);
  }
  int n = 0;
  for (const auto& [name, value] : save->flags) n = std::max(n, value + 1);
  bool signalled = false;
  for (;;) {
    try {
      save->SetFlag(FlagName(n % kFlags), n, true);
      save->SetLastScene(n % 2 ? "Field" : "Plaza", {float(n), float(-n), 0}, n % 3 == 0);
    } catch (...) {
      ::_exit(4);
    }
    ++n;
    if (!signalled) {
      char c = 'r';
      if (::write(readyFd, &c, 1) != 1) ::_exit(5);
      signalled = true;
    }
  }
}

TEST(SaveKillTest, AKilledSaveAlwaysLeavesACompleteFile) {
  const std::string dir = MakeTempDir("kill");
  const std::string path = dir + "/fennow.save";
  std::random_device rd;
  const unsigned seed = rd();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 20000);

  int lastMax = -1;
  constexpr int kRounds = 25;
  for (int round = 0; round < kRounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      SaveForever(dir, fds[1]);
    }
    ::close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 10000), 1) << "child never saved (round " << round << ")";
    char c = 0;
    ASSERT_EQ(::read(fds[0], &c, 1), 1) << "child ended early (round " << round << ")";
    ::close(fds[0]);
    ::usleep(static_cast<useconds_t>(delayUs(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "child exited by itself with " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << " in round " << round;

    // The file as the next start of the game would find it.
    auto text = engine::Files::ReadText(path);
    ASSERT_TRUE(text.has_value()) << "round " << round;
    SaveFile save;
    ASSERT_NO_THROW({
      save = SaveFile::FromJson(*text);
      save.LoadVals();
    }) << "round "
       << round << ":\n"
       << text->substr(0, 400);
    ASSERT_EQ(save.Flags.size(), static_cast<std::size_t>(kFlags));
    ASSERT_EQ(save.Locations.size(), 10u);
    ASSERT_TRUE(save.hasLastScene && save.hasLastPosition && save.hasLastFlipped);
    int maxValue = -1;
    for (const auto& [name, value] : save.Flags) maxValue = std::max(maxValue, value);
    int i = 0;
    for (const auto& [name, value] : save.Flags) {
      ASSERT_EQ(name, FlagName(i));
      // Each flag holds the last n with n % 200 == its index, from one moment of the run.
      if (value != -1) {
        EXPECT_EQ(value % kFlags, i) << name;
        EXPECT_GT(value, maxValue - kFlags) << name;
      }
      ++i;
    }
    EXPECT_GT(maxValue, lastMax) << "every child got at least one save through";
    lastMax = maxValue;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace gametest
