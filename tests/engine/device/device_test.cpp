// Device services: opening web pages safely, resources by path, writes that never leave half a
// file, and the reachability switch.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>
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
    std::string pattern = (fs::temp_directory_path() / "fennow-device-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const std::string& path, const std::string& text) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(DeviceUrl, OnlyHttpAndHttpsAddressesPass) {
  struct Case {
    std::string url;
    bool ok;
  };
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
  for (const Case& c : cases) EXPECT_EQ(!engine::Device::CheckUrl(c.url).has_value(), c.ok) << "'" << c.url << "'";
}

class DeviceUrlLaunch : public enginetest::EngineTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir_.path().empty());
    // A launcher that records how it was called, writing "done" last.
    launcher_ = dir_ / "launcher.sh";
    Write(launcher_, "#!/bin/sh\nprintf '%s' \"$#\" > '" + (dir_ / "argc") + "'\nprintf '%s' \"$1\" > '" +
                         (dir_ / "arg") + "'\n: > '" + (dir_ / "done") + "'\n");
    fs::permissions(launcher_, fs::perms::owner_all);
    engine::Device::SetUrlLauncher(launcher_);
  }
  void TearDown() override {
    engine::Device::SetUrlLauncher("");
    EngineTest::TearDown();
  }
  bool WaitForLauncher() {
    for (int i = 0; i < 200 && !fs::exists(dir_ / "done"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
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
  EXPECT_EQ(Slurp(dir_ / "argc"), "1");
  EXPECT_EQ(Slurp(dir_ / "arg"), url);
  for (const char* f : {"pwned1", "pwned2", "pwned3", "pwned4"}) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
}

TEST_F(DeviceUrlLaunch, RefusedAddressesNeverReachTheLauncher) {
  for (const std::string url : {"javascript:alert(1)", "file:///etc/passwd", "http://x y"}) {
    log_.Clear();
    EXPECT_FALSE(engine::Device::OpenUrl(url));
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "[Device] refused to open '" + url + "'")) << url;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(dir_ / "done"));
}

TEST_F(DeviceUrlLaunch, AMissingLauncherIsAWarning) {
  engine::Device::SetUrlLauncher(dir_ / "no-such-program");
  EXPECT_FALSE(engine::Device::OpenUrl("https://example.org"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "cannot run"));
}

TEST_F(DeviceUrlLaunch, HeadlessRunsOnlyLogWithoutALauncher) {
  engine::Device::SetUrlLauncher("");
  EXPECT_FALSE(engine::Device::OpenUrl("https://example.org"));
  EXPECT_TRUE(log_.Contains("would open https://example.org"));
}

TEST(DeviceNetwork, TheOverrideDecides) {
  engine::Device::SetNetworkReachableOverride(false);
  EXPECT_FALSE(engine::Device::NetworkReachable());
  engine::Device::SetNetworkReachableOverride(true);
  EXPECT_TRUE(engine::Device::NetworkReachable());
  engine::Device::SetNetworkReachableOverride(std::nullopt);
  engine::Device::NetworkReachable();  // the real check answers without failing
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldRoot_ = engine::Files::AssetRoot();
    root_ = dir_ / "assets";
    Write(root_ + "/Text/sch/Dialogue/Otto.json", "{\"otto\": 1}");
    Write(root_ + "/both.json", "json");
    Write(root_ + "/both.txt", "txt");
    Write(root_ + "/sprites/cup.svg", "<svg/>");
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
    EXPECT_EQ(fs::canonical(*found), fs::canonical(root_ + "/" + *c.file)) << c.path;
  }
  EXPECT_EQ(engine::Resources::LoadText("Text/sch/Dialogue/Otto"), std::optional<std::string>("{\"otto\": 1}"));
}

TEST_F(ResourcesTest, PathsLeavingTheAssetFolderAreRefused) {
  const std::vector<std::string> paths = {
      "../outside/secret", "Text/../../outside/secret", "/etc/passwd", "escape/secret", "Text\\sch", "", "..",
  };
  for (const std::string& p : paths) {
    engine::LogCapture log;
    std::string why;
    EXPECT_FALSE(engine::Resources::Find(p, &why)) << p;
    EXPECT_FALSE(why.empty()) << p;
    EXPECT_FALSE(engine::Resources::LoadText(p)) << p;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[Resources]")) << p;
  }
}

class AtomicWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_ / "fennow.save";
    Write(file_, "old contents");
  }
  TempDir dir_;
  std::string file_;
};

TEST_F(AtomicWriteTest, ASuccessfulWriteReplacesTheFileAndLeavesNoTemporary) {
  std::string error;
  ASSERT_TRUE(engine::Files::WriteAtomic(file_, "new contents", true, &error)) << error;
  EXPECT_EQ(Slurp(file_), "new contents");
  EXPECT_FALSE(fs::exists(file_ + ".tmp"));
}

TEST_F(AtomicWriteTest, AWriteThatFailsLeavesTheOldFileIntact) {
  struct Case {
    const char* name;
    void (*arrange)(const std::string& tmp);
  };
  const std::vector<Case> cases = {
      // The disk fills up half way: the temporary goes to a device that refuses every byte.
      {"disk full", [](const std::string& tmp) { fs::create_symlink("/dev/full", tmp); }},
      // The temporary cannot even be created.
      {"temporary blocked", [](const std::string& tmp) { fs::create_directories(tmp + "/in-the-way"); }},
  };
  for (const Case& c : cases) {
    const std::string tmp = file_ + ".tmp";
    c.arrange(tmp);
    std::string error;
    EXPECT_FALSE(engine::Files::WriteAtomic(file_, std::string(64 * 1024, 'x'), true, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(Slurp(file_), "old contents") << c.name;
    std::error_code ec;
    fs::remove_all(tmp, ec);
  }
  // A folder that does not exist: nothing is written anywhere.
  std::string error;
  EXPECT_FALSE(engine::Files::WriteAtomic(dir_ / "missing/fennow.save", "x", true, &error));
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

}  // namespace
