// The sounds the build synthesises into the asset folder: present, readable, the right shape.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"

namespace enginetest {
namespace {

TEST(GeneratedSoundsTest, NamedSoundsExistWithValidHeaders) {
  struct Expect {
    const char* name;
    double minSeconds, maxSeconds;
  };
  // The bounds are loose on purpose: they catch an empty or runaway sound while leaving room to
  // retune one.
  const Expect expected[] = {
      {"click", 0.02, 1},
      {"hover", 0.02, 1},
      {"start_game", 0.1, 2},
      {"BubbleAppears", 0.02, 1},
      {"bubble_pop_1", 0.02, 1},
      {"type_1", 0.01, 0.5},
      {"step_grass_1", 0.05, 1},
      {"step_sand_2", 0.05, 1},
      {"step_water_3", 0.05, 1},
      {"step_leaves_4", 0.05, 1},
      {"page_turn_1", 0.1, 2},
      {"fanfare", 0.5, 5},
      {"minigame_completed", 0.5, 5},
      {"music_town", 5, 30},
      {"music_minigame", 5, 30},
      {"ambient_town", 3, 30},
      {"ambient_lagoon", 3, 30},
  };
  std::uintmax_t total = 0;
  // Counts only the .wav files directly in the folder; the iterator does not go into subfolders.
  for (const auto& entry : std::filesystem::directory_iterator(engine::Files::AssetPath("audio")))
    if (entry.path().extension() == ".wav") total += entry.file_size();
  EXPECT_LT(total, 12u * 1024u * 1024u) << "keep the sounds small";

  for (const Expect& e : expected) {
    const std::string path = engine::Files::AssetPath(std::string("audio/") + e.name + ".wav");
    auto bytes = engine::Files::ReadText(path);
    // Fatal, since everything after it reads the bytes.
    ASSERT_TRUE(bytes.has_value()) << path << " is missing: build the 'sounds' target";
    std::string why;
    auto info = engine::ReadAudioInfo(*bytes, &why);
    ASSERT_TRUE(info.has_value()) << e.name << ": " << why;
    EXPECT_EQ(info->sampleRate, 22050) << e.name;
    EXPECT_EQ(info->channels, 1) << e.name;
    EXPECT_GE(info->Length(), e.minSeconds) << e.name;
    EXPECT_LE(info->Length(), e.maxSeconds) << e.name;
    // A plain header is 44 bytes and a mono 16-bit frame is 2, so one second must come to 44 +
    // 44100 = 44144 bytes. Any further chunk would break the sum, and would also shift the samples
    // read from offset 44 below.
    EXPECT_EQ(bytes->size(), 44 + static_cast<std::size_t>(info->frames) * 2) << e.name << ": one data chunk";
    // Not silent.
    bool loud = false;
    // Testing i + 1 keeps both bytes of a sample in range, and the loop stops at the first loud
    // one.
    for (std::size_t i = 44; i + 1 < bytes->size() && !loud; i += 2) {
      // Without the unsigned casts, a byte of 0x80 or more could be sign-extended and spoil the
      // other half. The outer cast brings the sign back: 0x18 then 0xFC gives -1000.
      auto s = static_cast<std::int16_t>(static_cast<unsigned char>((*bytes)[i]) |
                                         (static_cast<unsigned char>((*bytes)[i + 1]) << 8));
      loud = std::abs(s) > 3000;
    }
    EXPECT_TRUE(loud) << e.name << " is nearly silent";
  }
  // The lookup by bare name must find the file too, not just the direct path used above.
  EXPECT_NE(engine::AudioClip::Find("click"), nullptr);
}

// Every file: no clipping (the tool levels effects to 85% of full scale, loops lower), no DC
// offset, and loops that join without a jump bigger than any inside them.
TEST(GeneratedSoundsTest, LevelsAndLoopPoints) {
  // Counted so that an empty folder cannot pass by having nothing to check.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Files::AssetPath("audio"))) {
    if (entry.path().extension() != ".wav") continue;
    ++files;
    const std::string name = entry.path().stem().string();
    auto bytes = engine::Files::ReadText(entry.path().string());
    ASSERT_TRUE(bytes.has_value());
    // More than 46 bytes means at least one sample, which the mean's division and the front() and
    // back() calls rely on.
    ASSERT_GT(bytes->size(), 46u) << name;
    std::vector<int> s((bytes->size() - 44) / 2);
    for (std::size_t i = 0; i < s.size(); ++i)
      s[i] = static_cast<std::int16_t>(static_cast<unsigned char>((*bytes)[44 + 2 * i]) |
                                       (static_cast<unsigned char>((*bytes)[45 + 2 * i]) << 8));
    int peak = 0, biggestStep = 0;
    double sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      peak = std::max(peak, std::abs(s[i]));
      sum += s[i];
      // The first sample has no neighbour before it, so steps start from the second.
      if (i > 0) biggestStep = std::max(biggestStep, std::abs(s[i] - s[i - 1]));
    }
    // The limit works out at 28179, one per cent of full scale above the level the tool aims for.
    EXPECT_LE(peak, static_cast<int>(0.86 * 32767)) << name << " clips";
    // The mean may stray from zero by at most about 327.
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.01 * 32767) << name << " has a DC offset";
    // rfind from position 0 tests for a prefix; only looping sounds ever go from their last sample
    // back to the first.
    if (name.rfind("music_", 0) == 0 || name.rfind("ambient_", 0) == 0) {
      EXPECT_LE(std::abs(s.back() - s.front()), biggestStep) << name << " clicks at its loop point";
    }
  }
  EXPECT_GT(files, 50);
}

}  // namespace
}  // namespace enginetest
