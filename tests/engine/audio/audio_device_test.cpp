// The SDL_mixer path, on SDL's silent "dummy" driver: clips decode, channels start and stop,
// and a clip that ends on the device ends its source.

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/object/game_object.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;

class AudioDeviceTest : public EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    if (!AudioSystem::Open(&why)) GTEST_SKIP() << "no dummy audio driver: " << why;
  }
  void TearDown() override {
    AudioSystem::Close();
    EngineTest::TearDown();
  }
};

TEST_F(AudioDeviceTest, PlaysStopsAndNoticesTheEnd) {
  auto* blip = engine::GameObject::Create("Blip")->AddComponent<AudioSource>();
  blip->clip = AudioClip::Find("type_1");  // about 0.05 s
  ASSERT_NE(blip->clip, nullptr);
  auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
  music->clip = AudioClip::Find("music_town");
  music->loop = true;

  music->Play();
  blip->Play();
  EXPECT_EQ(AudioSystem::Current()->PlayingCount(), 2u);
  for (int i = 0; i < 5; ++i) {
    music->volume = 0.2f * static_cast<float>(i);  // written every frame
    Frame(1);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  Frame(1);
  EXPECT_FALSE(blip->isPlaying()) << "the device finished the short clip";
  EXPECT_TRUE(music->isPlaying());
  music->Pause();
  EXPECT_TRUE(music->isPaused());
  music->UnPause();
  blip->Play();  // a channel is free again
  EXPECT_TRUE(blip->isPlaying());
  music->Stop();
  EXPECT_EQ(AudioSystem::Current()->PlayingCount(), 1u);
  AudioSystem::Close();  // with a source still playing: it carries on, silently
  Frame(1);
  EXPECT_FALSE(log_.Contains(engine::LogLevel::Error, "[AudioSystem]"));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(AudioDeviceTest, ClipsDecodeWhenLoadedAndSoundsNoSceneHoldsAreFreed) {
  AudioClip::FreeUnused();
  const std::size_t before = engine::audio_device::DecodedCount();
  auto* music = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
  music->clip = AudioClip::Find("music_town");
  music->loop = true;
  auto held = AudioClip::Find("music_calm");
  auto dropped = AudioClip::Find("type_1");
  ASSERT_TRUE(music->clip && held && dropped);
  EXPECT_EQ(engine::audio_device::DecodedCount(), before + 3) << "decoding starts as clips load";
  music->Play();
  EXPECT_TRUE(music->isPlaying());

  dropped.reset();
  EXPECT_EQ(AudioClip::FreeUnused(), 1u) << "only the clip nothing holds";
  EXPECT_EQ(engine::audio_device::DecodedCount(), before + 2);
  held.reset();
  music->clip.reset();  // nothing holds the music now, but a channel still plays it
  EXPECT_EQ(AudioClip::FreeUnused(), 1u);
  EXPECT_EQ(engine::audio_device::DecodedCount(), before + 1);
  music->Stop();
  EXPECT_EQ(AudioClip::FreeUnused(), 1u);
  EXPECT_EQ(engine::audio_device::DecodedCount(), before);
}

}  // namespace
}  // namespace enginetest
