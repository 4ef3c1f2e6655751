// Every input-loader file of the fuzz corpus, and truncations of each, through the entry points
// the fuzzers use, in every normal test run.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "fuzz/input_entry.h"

namespace {

namespace fs = std::filesystem;
using fennow::fuzz::InputOutcome;

struct Seen {
  int accepted = 0;
  int rejected = 0;
};

template <typename Feed>
Seen FeedFolder(const std::string& name, Feed feed) {
  // Found relative to the test data folder. A missing folder makes the iterator throw, so the test
  // fails and doesn't pass with nothing read.
  const fs::path dir = fs::path(FENNOW_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / name;
  Seen seen;
  engine::LogCapture quiet;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    auto text = engine::Files::ReadText(entry.path().string());
    EXPECT_TRUE(text.has_value()) << entry.path();
    if (!text) continue;
    (feed(*text) == InputOutcome::Accepted ? seen.accepted : seen.rejected)++;
    // Files under 64 bytes are cut at each length; a 6400-byte file uses a stride of 101, which
    // gives 64 cuts. The results are ignored, as a cut only has to return without crashing.
    for (std::size_t cut = 0; cut < text->size(); cut += 1 + text->size() / 64)
      feed(std::string_view(*text).substr(0, cut));
  }
  return seen;
}

TEST(InputCorpusTest, ScriptsNeverCrash) {
  Seen s = FeedFolder("script", fennow::fuzz::FeedScript);
  // The minimums prove that both outcomes were reached, so an emptied corpus fails.
  EXPECT_GE(s.accepted, 2);
  EXPECT_GE(s.rejected, 2);
}

TEST(InputCorpusTest, BindingsNeverCrash) {
  Seen s = FeedFolder("bindings", fennow::fuzz::FeedBindings);
  EXPECT_GE(s.accepted, 1);
  EXPECT_GE(s.rejected, 2);
}

}  // namespace
