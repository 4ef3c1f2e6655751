// Every file of the fuzz corpus through the same entry points the fuzzers use, in every normal
// test run. A crash, a hang or a broken round trip aborts the test binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "fuzz/content_entry.h"
#include "fuzz/loader_entry.h"
#include "src/game.h"
#include "tests/engine/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using fennow::fuzz::Outcome;

struct Seen {
  int accepted = 0;
  int rejected = 0;
};

template <typename Feed>
Seen FeedFolder(const std::string& name, Feed feed) {
  const fs::path dir = fs::path(FENNOW_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / name;
  Seen seen;
  engine::LogCapture quiet;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    auto text = engine::Files::ReadText(entry.path().string());
    EXPECT_TRUE(text.has_value()) << entry.path();
    if (!text) continue;
    (feed(*text) == Outcome::Accepted ? seen.accepted : seen.rejected)++;
    // Every prefix too: the truncations a crash in the middle of a write would leave.
    for (std::size_t cut = 0; cut < text->size(); cut += 1 + text->size() / 64)
      feed(std::string_view(*text).substr(0, cut));
  }
  return seen;
}

TEST(LoaderCorpusTest, SaveFilesNeverCrashAndAcceptedOnesRoundTrip) {
  Seen s = FeedFolder("save", fennow::fuzz::FeedSave);
  EXPECT_GE(s.accepted, 3);
  EXPECT_GE(s.rejected, 3);
}

TEST(LoaderCorpusTest, PreferenceFilesNeverCrashAndAcceptedOnesRoundTrip) {
  Seen s = FeedFolder("pref", fennow::fuzz::FeedPreferences);
  EXPECT_GE(s.accepted, 2);
  EXPECT_GE(s.rejected, 2);
}

TEST(LoaderCorpusTest, DialogueFilesNeverCrash) {
  Seen s = FeedFolder("dialogue", fennow::fuzz::FeedDialogue);
  EXPECT_GE(s.accepted, 3);
  EXPECT_GE(s.rejected, 2);
}

// The content loaders; the scene and SDK feeds build components, so they get an engine.
class ContentCorpusTest : public enginetest::EngineTest {
 protected:
  void SetUp() override { fennow::RegisterGameTypes(); }
  void TearDown() override {
    fennow::NimbSDK::NimbSDKManager::SetInterface(nullptr);
    EngineTest::TearDown();
  }
};

TEST_F(ContentCorpusTest, EveryContentLoaderMeetsDeepHugeAndDamagedFilesWithoutCrashing) {
  struct Case {
    const char* folder;
    fennow::fuzz::Outcome (*feed)(std::string_view);
    int accepted;  // at least this many whole files load
  };
  const Case cases[] = {
      {"scene", fennow::fuzz::FeedScene, 3},
      {"material", fennow::fuzz::FeedMaterial, 3},
      {"sprite_meta", fennow::fuzz::FeedSpriteMeta, 2},
      {"teabook", fennow::fuzz::FeedTeaBook, 1},
      {"map_names", fennow::fuzz::FeedMapNames, 2},
      {"sdk_reply", fennow::fuzz::FeedSdkReply, 5},
  };
  for (const Case& c : cases) {
    Seen s = FeedFolder(c.folder, c.feed);
    EXPECT_GE(s.accepted, c.accepted) << c.folder;
    EXPECT_GE(s.rejected, 2) << c.folder << ": the deep seeds must be refused";
  }
}

}  // namespace
