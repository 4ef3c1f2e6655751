// Device services: opening web pages safely, resources by path, writes that never leave half a
// file, and the reachability switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/resources.h"
#include "tests/engine/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the real name over the six X's, so it needs a string it may change, and that
    // same string then holds the folder's path.
    std::string pattern = (fs::temp_directory_path() / "fennow-device-XXXXXX").string();
    // An empty path marks failure; the launcher fixture checks for it before writing anything.
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code form does not throw on a file-system error, which matters in a destructor.
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A file that is missing or cannot be opened reads as empty text, so compare with the contents
// expected and not just with "".
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  // The stream is a temporary that closes at the end of the statement, so the contents are written
  // out before Write returns.
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DeviceUrl, OnlyHttpAndHttpsAddressesPass) {
  struct Case {
    std::string url;
    bool ok;
  };
  // A scheme is accepted in either case but must start the text, and a host must follow the
  // slashes. Spaces and line breaks are refused anywhere.
  const std::vector<Case> cases = {
      {"https://example.org/tea?cup=1", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"https://example.org/?q=$(id);echo|cat>`x`&y", true},  // odd but harmless: one argument
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.org", false},
      {"mailto:someone@example.org", false},
      {"", false},
      {" https://example.org", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"httpsx://example.org", false},
      {"-https://example.org", false},
  };
  // CheckUrl returns something only when it refuses an address, hence the negation.
  for (const Case& c : cases) EXPECT_EQ(!engine::Device::CheckUrl(c.url).has_value(), c.ok) << "'" << c.url << "'";
}

// Swaps the program that opens addresses for a small script that notes its argument count and
// first argument, so tests can see what was really passed without opening a browser.
class DeviceUrlLaunch : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    // A launcher that records how it was called, writing "done" last.
    launcher_ = dir_ / "launcher.sh";
    // printf '%s' adds no newline, so the files can be compared exactly. "done" comes last, so
    // once it exists the other two are complete.
    Write(launcher_, "#!/bin/sh\nprintf '%s' \"$#\" > '" + (dir_ / "argc") + "'\nprintf '%s' \"$1\" > '" +
                         (dir_ / "arg") + "'\n: > '" + (dir_ / "done") + "'\n");
    fs::permissions(launcher_, fs::perms::owner_all);
    engine::Device::SetUrlLauncher(launcher_);
  }
  void TearDown() override {
    // The launcher setting outlives the fixture, while its script goes with the folder.
    engine::Device::SetUrlLauncher("");
    EngineTest::TearDown();
  }
  // The script runs as a process of its own, so its files may appear some time after OpenUrl
  // returns. Polls every 10 ms, for about 2 s at most, and stops as soon as "done" is there.
  bool WaitForLauncher() {
    for (int i = 0; i < 200 && !fs::exists(dir_ / "done"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(dir_ / "done");
  }
  TempDir dir_;
  std::string launcher_;
};

TEST_F(DeviceUrlLaunch, TheAddressIsOneArgumentAndNoShellRunsIt) {
  // Spaces are refused, so an attack would spell them ${IFS}; a shell would run all four.
  const std::string url = "https://example.org/?a=1&b=$(touch${IFS}" + (dir_ / "pwned1") + ");touch${IFS}" +
                          (dir_ / "pwned2") + "|`touch${IFS}" + (dir_ / "pwned3") + "`>" + (dir_ / "pwned4");
  ASSERT_TRUE(engine::Device::OpenUrl(url)) << (log_.Entries().empty() ? "" : log_.Entries().back().text);
  ASSERT_TRUE(WaitForLauncher());
  // One argument, equal to the address byte for byte: nothing was split at & or expanded.
  EXPECT_EQ(Slurp(dir_ / "argc"), "1");
  EXPECT_EQ(Slurp(dir_ / "arg"), url);
  // Each file stands for one piece of shell syntax: a command substitution, a command after a
  // semicolon, backquotes behind a pipe, and a redirection.
  for (const char* f : {"pwned1", "pwned2", "pwned3", "pwned4"}) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
}

TEST_F(DeviceUrlLaunch, RefusedAddressesNeverReachTheLauncher) {
  for (const std::string url : {"javascript:alert(1)", "file:///etc/passwd", "http://x y"}) {
    // Cleared each time round so that every address has to produce its own warning.
    log_.Clear();
    EXPECT_FALSE(engine::Device::OpenUrl(url));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[Device] refused to open '" + url + "'")) << url;
  }
  // A launcher started by mistake would need a moment to leave its mark, so looking at once could
  // miss it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(dir_ / "done"));
}

TEST_F(DeviceUrlLaunch, AMissingLauncherIsAWarning) {
  // The folder exists but the program does not, so the address passes its check and only starting
  // the program fails.
  engine::Device::SetUrlLauncher(dir_ / "no-such-program");
  EXPECT_FALSE(engine::Device::OpenUrl("https://example.org"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "cannot run"));
}

TEST_F(DeviceUrlLaunch, HeadlessRunsOnlyLogWithoutALauncher) {
  // An empty path takes away the script set in SetUp. The call then returns false, as nothing was
  // opened, and the log says what would have been.
  engine::Device::SetUrlLauncher("");
  EXPECT_FALSE(engine::Device::OpenUrl("https://example.org"));
  EXPECT_TRUE(log_.Contains("would open https://example.org"));
}

TEST(DeviceNetwork, TheOverrideDecides) {
  engine::Device::SetNetworkReachableOverride(false);
  EXPECT_FALSE(engine::Device::NetworkReachable());
  engine::Device::SetNetworkReachableOverride(true);
  EXPECT_TRUE(engine::Device::NetworkReachable());
  // Removing the override brings back the real check, so later tests are not left with a forced
  // answer.
  engine::Device::SetNetworkReachableOverride(std::nullopt);
  engine::Device::NetworkReachable();  // the real check answers without failing
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The asset root is shared by the whole process, so the old one is kept here and put back in
    // TearDown.
    oldRoot_ = engine::Files::AssetRoot();
    root_ = dir_ / "assets";
    Write(root_ + "/Text/sch/Dialogue/Otto.json", "{\"otto\": 1}");
    // The same name with two extensions, to pin down which one wins when a path gives none: .json
    // comes before .txt.
    Write(root_ + "/both.json", "json");
    Write(root_ + "/both.txt", "txt");
    Write(root_ + "/sprites/cup.svg", "<svg/>");
    // Sits beside the asset folder, not in it. The link below makes "escape/secret" look like a
    // path inside the root although it resolves to this file.
    Write(dir_ / "outside/secret.json", "secret");
    fs::create_directory_symlink(dir_ / "outside", root_ + "/escape");
    engine::Files::SetAssetRoot(root_);
  }
  void TearDown() override { engine::Files::SetAssetRoot(oldRoot_); }
  TempDir dir_;
  std::string root_, oldRoot_;
};

TEST_F(ResourcesTest, PathsWithoutExtensionsFindTheirFile) {
  struct Case {
    const char* path;
    std::optional<std::string> file;  // relative to the root
  };
  const std::vector<Case> cases = {
      {"Text/sch/Dialogue/Otto", "Text/sch/Dialogue/Otto.json"},
      {"both", "both.json"},
      {"both.txt", "both.txt"},
      {"sprites/cup", "sprites/cup.svg"},
      {"Text/sch/Dialogue/Nobody", std::nullopt},
      {"Text/sch", std::nullopt},  // a folder is no resource
  };
  for (const Case& c : cases) {
    auto found = engine::Resources::Find(c.path);
    if (!c.file) {
      EXPECT_FALSE(found) << c.path;
      continue;
    }
    ASSERT_TRUE(found) << c.path;
    // Both sides are resolved first, so a temporary folder that is itself reached through a link
    // does not fail the comparison.
    EXPECT_EQ(fs::canonical(*found), fs::canonical(root_ + "/" + *c.file)) << c.path;
  }
  EXPECT_EQ(engine::Resources::LoadText("Text/sch/Dialogue/Otto"), std::optional<std::string>("{\"otto\": 1}"));
}

TEST_F(ResourcesTest, PathsLeavingTheAssetFolderAreRefused) {
  // These leave by climbing at the start, by climbing after a real folder, by an absolute path and
  // through the link. A backslash, an empty path and a bare ".." are refused as well.
  const std::vector<std::string> paths = {
      "../outside/secret", "Text/../../outside/secret", "/etc/passwd", "escape/secret", "Text\\sch", "", "..",
  };
  for (const std::string& p : paths) {
    // A fresh capture for each path, so a warning from an earlier one cannot count for this one.
    engine::LogCapture log;
    std::string why;
    EXPECT_FALSE(engine::Resources::Find(p, &why)) << p;
    EXPECT_FALSE(why.empty()) << p;
    // LoadText must refuse the same paths as Find, so text cannot be had by skipping the lookup.
    EXPECT_FALSE(engine::Resources::LoadText(p)) << p;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Resources]")) << p;
  }
}

// Starts each test with a file already in place, so a write that fails can be told from one that
// replaced it.
class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_ / "fennow.save";
    Write(file_, "old contents");
  }
  TempDir dir_;
  std::string file_;
};

// Everything in the test folder but the named files: temporaries left behind.
std::vector<std::string> Leftovers(const TempDir& dir, std::vector<std::string> expected) {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    std::string name = e.path().filename().string();
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) out.push_back(name);
  }
  return out;
}

TEST_F(AtomicWriteTest, ASuccessfulWriteReplacesTheFileAndLeavesNoTemporary) {
  std::string error;
  ASSERT_TRUE(engine::Files::WriteAtomic(file_, "new contents", true, &error)) << error;
  EXPECT_EQ(Slurp(file_), "new contents");
  EXPECT_TRUE(Leftovers(dir_, {"fennow.save"}).empty());
}

TEST_F(AtomicWriteTest, OnlyARegularFileIsEverReplaced) {
  // What sits at the path, and whether the write goes through.
  struct Case {
    const char* name;
    // A plain function pointer is enough, as none of the lambdas captures anything.
    void (*arrange)(const std::string& path);
    bool written;
  };
  const std::vector<Case> cases = {
      {"nothing", [](const std::string&) {}, true},
      {"a folder", [](const std::string& p) { fs::create_directories(p + "/inside"); }, false},
      {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, false},
      {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); }, false},
      {"a link to a folder", [](const std::string& p) { fs::create_symlink(fs::path(p).parent_path(), p); }, false},
      {"a link to itself", [](const std::string& p) { fs::create_symlink(p, p); }, false},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so what one arranges is not in the way of the next.
    TempDir dir;
    const std::string path = dir / "out.json";
    c.arrange(path);
    std::string error;
    EXPECT_EQ(engine::Files::WriteAtomic(path, "written", true, &error), c.written) << c.name;
    if (c.written) {
      EXPECT_EQ(Slurp(path), "written") << c.name;
    } else {
      EXPECT_FALSE(error.empty()) << c.name;
      // symlink_status looks at the link itself and not at its target, so a link swapped for a
      // regular file would be noticed.
      EXPECT_NE(fs::symlink_status(path).type(), fs::file_type::regular) << c.name << ": replaced";
    }
    EXPECT_TRUE(Leftovers(dir, {"out.json"}).empty()) << c.name;
  }
}

TEST_F(AtomicWriteTest, ALinkIsWrittenThroughToItsTargetAndStaysALink) {
  // The target lives in a different folder from the link, so the check below covers the folder
  // that is really written to.
  TempDir elsewhere;
  const std::string target = elsewhere / "real.save";
  Write(target, "old");
  // The fixture put a regular file here, and create_symlink fails if the name is taken.
  fs::remove(file_);
  fs::create_symlink(target, file_);
  std::string error;
  ASSERT_TRUE(engine::Files::WriteAtomic(file_, "through the link", true, &error)) << error;
  EXPECT_TRUE(fs::is_symlink(file_));
  EXPECT_EQ(Slurp(target), "through the link");
  EXPECT_TRUE(Leftovers(elsewhere, {"real.save"}).empty());
  // A link whose target does not exist yet creates it.
  fs::remove(target);
  ASSERT_TRUE(engine::Files::WriteAtomic(file_, "created", true, &error)) << error;
  EXPECT_EQ(Slurp(target), "created");
}

TEST_F(AtomicWriteTest, TemporariesHaveNamesOfTheirOwn) {
  std::string a = engine::Files::CreateTemporaryBeside(file_);
  std::string b = engine::Files::CreateTemporaryBeside(file_);
  EXPECT_FALSE(a.empty());
  EXPECT_NE(a, b);
  // Both exist at once: the call creates the file and does not just propose a name, so two writers
  // cannot be handed the same one.
  EXPECT_TRUE(fs::exists(a) && fs::exists(b));
}

TEST_F(AtomicWriteTest, AWriteThatFailsLeavesTheOldFileIntact) {
  // The disk fills up half way: the writer gives up after a few bytes.
  std::string error;
  // The callback writes to a temporary path and reports success or failure; only on success may
  // the temporary take the place of the real file.
  EXPECT_FALSE(engine::Files::WriteAtomicWith(
      file_,
      [](const std::string& tmp, std::string* why) {
        // Leaves a real partial file behind, so that the clean-up has something to remove.
        std::ofstream(tmp) << "half";
        *why = "No space left on device";
        return false;
      },
      true, &error));
  // The callback's own reason must reach the caller through the error text.
  EXPECT_NE(error.find("No space left"), std::string::npos);
  EXPECT_EQ(Slurp(file_), "old contents");
  EXPECT_TRUE(Leftovers(dir_, {"fennow.save"}).empty());
  // A folder that does not exist: nothing is written anywhere.
  EXPECT_FALSE(engine::Files::WriteAtomic(dir_ / "missing/fennow.save", "x", true, &error));
  // The missing parent folder is not created on the way to failing.
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST(FilesReadTest, ReadsOnlyRegularFilesAndNeverWaitsOnAFifo) {
  TempDir dir;
  ::mkfifo((dir / "fifo").c_str(), 0644);
  fs::create_directories(dir / "folder");
  // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing does
  // here, so a reader that went ahead would hang the test instead of failing it.
  for (const char* name : {"fifo", "folder", "missing"}) {
    std::string why;
    EXPECT_FALSE(engine::Files::ReadText(dir / name, 1024, &why)) << name;
    // Each refusal must give its reason, so a caller can tell it from a file that is merely empty.
    EXPECT_FALSE(why.empty()) << name;
  }
}

}  // namespace
