// Every file of the animator fuzz corpus, and truncations of each, through the fuzzer's entry.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "fuzz/anim_entry.h"

namespace {

TEST(AnimatorCorpus, ControllersAndMarkupNeverCrashAndTheHeroControllerParses) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(FENNOW_TEST_DATA) / ".." / ".." / "fuzz" / "corpus" / "anim";
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const auto text = engine::Files::ReadText(entry.path().string());
    ASSERT_TRUE(text);
    ++files;
    const bool whole = enginefuzz::FeedAnimatorAndMarkup(*text);
    if (entry.path().filename() == "fennow.json") {
      EXPECT_TRUE(whole);
    }
    // The step grows with the file, which keeps it to at most 64 cuts: 640 bytes give a step of 11
    // and 59 cuts. The result is ignored, as a cut file only has to be survived.
    for (std::size_t cut = 0; cut < text->size(); cut += 1 + text->size() / 64)
      enginefuzz::FeedAnimatorAndMarkup(std::string_view(*text).substr(0, cut));
  }
  // Without a minimum, an empty corpus folder would pass unnoticed.
  EXPECT_GE(files, 3);
}

}  // namespace
