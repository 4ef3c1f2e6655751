// Sources on the null backend (headless): the same playing state and time as with a device.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/gain_ramp.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/scene/registry.h"
#include "tests/engine/engine_fixture.h"
#include "tests/engine/temp_dir.h"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::AudioSource;

// A silent mono WAV of the given length in the given scratch folder.
std::string WriteWav(const TempDir& dir, const std::string& name, double seconds) {
  const std::uint32_t rate = 8000;
  // The cast drops any part of a frame before doubling, so the byte count stays even: 0.5 s gives
  // 4000 frames and 8000 bytes.
  const std::uint32_t bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
  std::string s = "RIFF";
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
  };
  // 36 is what follows the size field ahead of the samples: 4 bytes of "WAVE", 24 of fmt chunk and
  // 8 of data header.
  u32(36 + bytes);
  s += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  s += "data";
  u32(bytes);
  s.append(bytes, '\0');
  std::string path = (dir / name).string();
  engine::Files::WriteAtomic(path, s, false);
  return path;
}

// Each test starts with a stopped source holding a half-second clip, and each frame lasts 0.1 s,
// so expected times can be read straight off the frame counts.
class AudioSourceTest : public EngineTest {
 protected:
  AudioSourceTest() {
    engine().SetFixedFrameTime(0.1f);
    source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->clip = AudioClip::Load(WriteWav(scratch, "half_second.wav", 0.5));
  }
  // Default initialisers run before the constructor's body, so the folder is there by the time
  // WriteWav needs it.
  TempDir scratch{"audio"};
  // A plain pointer to a component that lives with its game object; it must not be used once that
  // object is destroyed.
  AudioSource* source;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthThenStops) {
  ASSERT_NE(source->clip, nullptr);
  EXPECT_FLOAT_EQ(source->clip->length(), 0.5f);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Frame(3);
  EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
  EXPECT_TRUE(source->isPlaying());
  // Two more frames bring the time to 0.5 s, the clip's whole length. That ends playback and puts
  // the time back to zero.
  Frame(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  EXPECT_FALSE(engine::AudioSystem::IsOpen()) << "headless runs never open a device";
}

TEST_F(AudioSourceTest, LoopWrapsPlayRestartsPauseHolds) {
  source->loop = true;
  source->Play();
  Frame(7);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f) << "0.7 s into a 0.5 s loop";
  source->Pause();
  Frame(3);
  // Paused is a state of its own: not playing, yet the position is kept while three frames go by.
  EXPECT_TRUE(source->isPaused());
  EXPECT_FALSE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
  source->UnPause();
  Frame(1);
  EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
  // Play restarts where UnPause resumes: the time falls from 0.3 to 0 at once, without waiting for
  // a frame.
  source->Play();  // from the start again, while playing
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
  Frame(1);
  EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  Frame(1);
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, TimeScaleDoesNotSlowSound) {
  // A scale of zero would hold anything that runs on scaled time, yet two frames still move the
  // source on by 0.2 s.
  engine::Time::SetTimeScale(0);
  source->Play();
  Frame(2);
  EXPECT_NEAR(source->time(), 0.2f, 1e-5f);
  // Put back so that time does not stay stopped for whatever runs next.
  engine::Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, SwitchingOffStopsAndDisabledCannotPlay) {
  // Looping rules out the clip ending by itself, so a stopped source below can only come from the
  // call being tested.
  source->loop = true;
  source->Play();
  Frame(1);
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "cannot play a disabled audio source"));
  source->gameObject()->SetActive(true);
  source->Play();
  // Setting a different clip must also stop playback, which needs the source switched on and
  // playing first.
  auto other = AudioClip::Load(WriteWav(scratch, "one_second.wav", 1.0));
  source->SetClip(other);
  EXPECT_FALSE(source->isPlaying()) << "a new clip stops the old one";
  source->Play();
  engine::Destroy(source->gameObject());
  Frame(1);
  // Asks the system rather than the source, which went with its object. The source was looping, so
  // without the clean-up it would still be counted.
  EXPECT_EQ(engine::AudioSystem::Current()->PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, AMissingOrDamagedClipPlaysAsSilenceWithAWarning) {
  // Reading through the registry fills a bare component from JSON by its registered fields, with
  // problems collected in the load context.
  const auto* type = engine::Registry().Find("AudioSource");
  ASSERT_NE(type, nullptr);
  // A scene naming a sound that is not there still loads; the source is silent.
  auto s = std::make_unique<AudioSource>();
  nlohmann::json j = {{"clip", "audio/no_such_sound"}, {"playOnAwake", true}};
  engine::LoadContext ctx("test.json");
  engine::Registry().ReadFields(*type, *s, engine::DataReader(&j, &ctx));
  EXPECT_TRUE(ctx.Errors().empty());
  EXPECT_EQ(s->clip, nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning,
                            "test.json: clip: no audio clip at 'audio/no_such_sound'; it plays as silence"))
      << (log_.Entries().empty() ? "" : log_.Entries().back().text);
  // Taken before the move below, which leaves the unique_ptr empty.
  AudioSource* raw = s.get();
  // playOnAwake is set, so attaching already tries to play without a clip; the explicit Play is a
  // second try.
  engine::GameObject::Create("Quiet")->AttachComponent(std::move(s));
  raw->Play();  // nothing to hear, nothing to fail
  EXPECT_FALSE(raw->isPlaying());
  // A damaged file is a warning too, and no clip.
  const TempDir dir("audio");
  const std::string damaged = (dir / "damaged.wav").string();
  std::ofstream(damaged, std::ios::binary) << "RIFF\x10\0\0\0WAVEfmt ";
  // The earlier warning also contains "plays as silence" and would satisfy the check below if it
  // stayed in the log.
  log_.Clear();
  EXPECT_EQ(engine::AudioClip::Load(damaged), nullptr);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "plays as silence"));
}

TEST_F(AudioSourceTest, PlayOnAwakeAndSceneFields) {
  const auto* type = engine::Registry().Find("AudioSource");
  ASSERT_NE(type, nullptr);
  struct Case {
    const char* fields;
    const char* error;
  };
  // An empty error means that the fields must load. The first two cases reach the same clip, with
  // the folder and without an extension, or with the extension and no folder.
  const Case cases[] = {
      {R"({"clip": "audio/click", "volume": 0.5, "loop": true, "playOnAwake": true})", ""},
      {R"({"clip": "click.wav"})", ""},
      {R"({"clip": 3})", "expected an audio clip path"},
  };
  for (const Case& c : cases) {
    auto s = std::make_unique<AudioSource>();
    nlohmann::json j = nlohmann::json::parse(c.fields);
    engine::LoadContext ctx("test.json");
    engine::Registry().ReadFields(*type, *s, engine::DataReader(&j, &ctx));
    if (std::string(c.error).empty()) {
      ASSERT_TRUE(ctx.Errors().empty()) << c.fields << ": " << ctx.Errors().front();
      ASSERT_NE(s->clip, nullptr);
      EXPECT_EQ(s->clip->name(), "click");
      EXPECT_GT(s->clip->length(), 0.01f);
    } else {
      ASSERT_FALSE(ctx.Errors().empty()) << c.fields;
      EXPECT_NE(ctx.Errors().front().find(c.error), std::string::npos) << ctx.Errors().front();
      // A refused clip leaves nothing further to check on this source.
      continue;
    }
    // Of the cases that load, only the first sets playOnAwake, so it alone is attached to an
    // object and woken.
    if (s->playOnAwake) {
      AudioSource* raw = s.get();
      engine::GameObject::Create("Jingle")->AttachComponent(std::move(s));
      EXPECT_TRUE(raw->isPlaying()) << "plays as soon as it wakes";
      EXPECT_TRUE(raw->loop);
      EXPECT_FLOAT_EQ(raw->volume, 0.5f);
    }
  }
}

TEST(GainRampTest, AVolumeJumpIsSpreadOverSamples) {
  std::vector<std::int16_t> samples(2000, 10000);  // 1000 stereo frames of a loud constant
  float gain = 1.0f;
  // Each frame moves the gain by at most 1/400, so going from 1 to 0 takes 400 of the 500 frames
  // in this buffer.
  const float step = 1.0f / 400;  // full scale in 400 frames
  engine::ApplyGainRamp(samples.data(), 500, 2, &gain, 0.0f, step);
  int biggestJump = 0;
  // Samples are interleaved, so the previous value of the same channel lies two places back, not
  // one.
  for (std::size_t i = 2; i < 1000; ++i) biggestJump = std::max(biggestJump, std::abs(samples[i] - samples[i - 2]));
  // One increment is 10000 / 400 = 25; the extra 1 leaves room for rounding to whole samples.
  EXPECT_LE(biggestJump, 10000 * step + 1) << "no step bigger than one ramp increment";
  // The gain moves before the first frame is scaled: 10000 * (1 - 1/400) = 9975.
  EXPECT_EQ(samples[0], 9975);
  // Index 798 is the left sample of frame 399, the 400th, where the ramp reaches zero.
  EXPECT_EQ(samples[798], 0) << "silent once the ramp is done";
  // Exactly zero: over the remaining 100 frames the gain stays on its target and does not run past
  // it.
  EXPECT_EQ(gain, 0.0f);
  // The next buffer carries on from where the ramp got to.
  gain = 0.5f;
  // The second half of the buffer is still at 10000, as the first call covered only 1000 samples.
  // Starting from 0.5, the first frame gets 0.5025, which makes 5025.
  engine::ApplyGainRamp(samples.data() + 1000, 500, 2, &gain, 1.0f, step);
  EXPECT_EQ(samples[1000], static_cast<std::int16_t>(std::lround(10000 * (0.5f + step))));
  EXPECT_EQ(samples[1001], samples[1000]) << "both channels of a frame get the same gain";
}

}  // namespace
}  // namespace enginetest
