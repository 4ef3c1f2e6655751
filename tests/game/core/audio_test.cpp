// Named sounds, the background tracks on scene changes, the random queue and footstep zones.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider2d.h"
#include "engine/scene/scene_manager.h"
#include "src/core/audio_source_handler.h"
#include "src/core/background_audio_track_manager.h"
#include "engine/core/random.h"
#include "src/core/game_manager.h"
#include "src/core/local_manager.h"
#include "src/core/override_footstep_sounds.h"
#include "src/core/random_audio_queue.h"
#include "src/core/settings.h"
#include "src/game.h"
#include "tests/game/game_fixture.h"

namespace gametest {
namespace {

using namespace fennow::Audio;

// Builds sound handlers, random queues and footstep zones by hand, and loads real scenes for the
// background tracks, then checks the names, volumes and clips that result. A queue picks a name
// and the handler on the same object plays it through the audio source made for that effect.
// Components that need a list are added while their object is inactive, since they read it when
// they wake. Time passes only through Frame, so fades are followed by counting frames.
class AudioTest : public GameTest {
 protected:
  AudioTest() { fennow::RegisterGameTypes(); }

  // A handler with these effect names (clips from the game's sounds), woken after the list is set.
  AudioSourceHandler* Handler(engine::GameObject* go, const std::vector<std::string>& names, float master = 1) {
    go->SetActive(false);
    auto* h = go->AddComponent<AudioSourceHandler>();
    h->masterVolume = master;
    for (const std::string& n : names) h->soundEffects.push_back({n, engine::AudioClip::Find("click"), {}});
    go->SetActive(true);
    return h;
  }
  static const std::string& LastPlayed(RandomAudioQueue* q) { return q->lastPlayedSound; }
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene(scene));
    Frame();
  }
  BackgroundAudioTrackManager* Tracks() {
    return fennow::GameManagement::GameManager::Instance()->gameObject()->GetComponent<BackgroundAudioTrackManager>();
  }
  // Rounds to whole frames at 60 a second: 2.2 gives 132 frames and 0.55 gives 33.
  void Seconds(float s) { Frame(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(AudioTest, EffectsPlayByNameRestartAndOnlyMasterVolumeScalesThem) {
  auto* go = engine::GameObject::Create("Speaker");
  AudioSourceHandler* h = Handler(go, {"click", "hover"}, 0.4f);
  // Waking the handler made one source for each effect in its list.
  ASSERT_EQ(go->GetComponents<engine::AudioSource>().size(), 2u);
  engine::AudioSource* click = h->soundEffects[0].AudioSource.Get();
  EXPECT_FLOAT_EQ(click->volume, 0.4f);
  h->PlayAudioByName("click");
  Frame(3);
  EXPECT_TRUE(click->isPlaying());
  EXPECT_GT(click->time(), 0.0f);
  // Played while it is still running, so the time must drop back to zero.
  h->PlayAudioByName("click");
  EXPECT_FLOAT_EQ(click->time(), 0.0f);  // again from the start
  EXPECT_FALSE(h->soundEffects[1].AudioSource->isPlaying());
  h->PlayAudioByName("Click");  // names are exact
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Warning, "[AudioSourceHandler] Could not find audio clip with name 'Click'."));
}

TEST_F(AudioTest, TheQueueNeverPlaysTheHeldBackNameAndNeverRepeats) {
  // Several seeds, so that the result does not hang on one lucky sequence.
  for (std::uint32_t seed : {1u, 7u, 99u}) {
    engine::Random::Seed(seed);
    auto* go = engine::GameObject::Create("Steps");
    Handler(go, {"a", "b", "c"});
    // Switched off while the queue gets its names: a queue that wakes with none removes itself, as
    // the next test shows.
    go->SetActive(false);
    auto* q = go->AddComponent<RandomAudioQueue>();
    q->soundsToQueue = {"a", "b", "c"};
    go->SetActive(true);
    int raised = 0;
    q->OnAudioPlay.AddListener([&] { ++raised; });
    q->PlayRandomSound();
    // The first name in the list is held back on the first play only; the set below shows that it
    // is heard later.
    EXPECT_NE(LastPlayed(q), "a");
    std::string previous = LastPlayed(q);
    std::set<std::string> heard{previous};
    for (int i = 0; i < 200; ++i) {
      q->PlayRandomSound();
      EXPECT_NE(LastPlayed(q), previous);
      previous = LastPlayed(q);
      heard.insert(previous);
    }
    EXPECT_EQ(heard.size(), 3u);
    // One play before the loop and 200 in it, each raising the event once.
    EXPECT_EQ(raised, 201);
  }
}

TEST_F(AudioTest, AQueueWithOneNameRepeatsItAndAnEmptyOneRemovesItself) {
  auto* go = engine::GameObject::Create("Single");
  Handler(go, {"only"});
  go->SetActive(false);
  auto* q = go->AddComponent<RandomAudioQueue>();
  q->soundsToQueue = {"only"};
  go->SetActive(true);
  q->PlayRandomSound();
  // With a single name there is no other to choose, so the rule against repeats gives way.
  q->PlayRandomSound();
  EXPECT_EQ(LastPlayed(q), "only");
  // The object is active here, so the queue wakes inside AddComponent, finds no names and is
  // already marked destroyed when the call returns.
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<RandomAudioQueue>();
  EXPECT_TRUE(empty->IsDestroyed());
}

TEST_F(AudioTest, AZoneAddsItsOwnSoundToEveryFootstepWhileSomethingIsInside) {
  auto* hero = engine::GameObject::Create("Fennow");
  Handler(hero, {"step_1", "step_2"});
  hero->SetActive(false);
  auto* steps = hero->AddComponent<RandomAudioQueue>();
  steps->soundsToQueue = {"step_1", "step_2"};
  hero->SetActive(true);

  auto* zone = engine::GameObject::Create("Sand");
  AudioSourceHandler* zoneSounds = Handler(zone, {"sand_1", "sand_2", "sand_3"});
  // Off again until both the zone's names and the hero's queue it listens to are set.
  zone->SetActive(false);
  auto* zoneQueue = zone->AddComponent<RandomAudioQueue>();
  zoneQueue->soundsToQueue = {"sand_1", "sand_2", "sand_3"};
  auto* overrideZone = zone->AddComponent<OverrideFootstepSounds>();
  overrideZone->fennowRandomAudioQueue = steps;
  zone->SetActive(true);
  // Serves only as the argument of the trigger calls below; the test calls them itself instead of
  // moving bodies.
  auto* collider = hero->AddComponent<engine::BoxCollider2D>();
  Frame();

  auto zonePlaying = [&] {
    for (const auto& e : zoneSounds->soundEffects)
      if (e.AudioSource->isPlaying()) return true;
    return false;
  };
  // Before anything enters, a footstep must leave the zone silent.
  steps->PlayRandomSound();
  EXPECT_FALSE(zonePlaying());
  overrideZone->OnTriggerEnter2D(*collider);
  steps->PlayRandomSound();
  EXPECT_TRUE(zonePlaying());
  // The sound from the step inside may still be running and would be mistaken for a new one after
  // the exit.
  for (auto& e : zoneSounds->soundEffects) e.AudioSource->Stop();
  overrideZone->OnTriggerExit2D(*collider);
  steps->PlayRandomSound();
  EXPECT_FALSE(zonePlaying());
}

TEST_F(AudioTest, SceneChangesSwitchTheAmbientAtOnceAndCrossFadeTheMusic) {
  Open("CoreSmoke");
  BackgroundAudioTrackManager* tracks = Tracks();
  Seconds(2.2f);  // the first scene's music has faded in
  engine::AudioSource* music = tracks->musicSource.Get();
  engine::AudioSource* ambient = tracks->ambientSource.Get();
  ASSERT_TRUE(music && ambient);
  EXPECT_EQ(music->clip->name(), "music_town");
  EXPECT_EQ(ambient->clip->name(), "ambient_town");
  EXPECT_FLOAT_EQ(music->volume, 1.0f);
  float played = music->time();

  // The same scene again: the same tracks play on, untouched.
  Open("CoreSmoke");
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(music->volume, 1.0f);
  // A later time than before shows that the clip was not started again.
  EXPECT_GT(music->time(), played);
  EXPECT_TRUE(music->isPlaying());

  // Any value but 1 will do: it shows that the new ambient clip starts at the chosen volume and
  // not at full.
  fennow::GameManagement::GameManager::Instance()->Settings->ambientVolume = 0.6f;
  ambient->volume = 0.6f;
  Open("CoreSmokeNext");
  EXPECT_EQ(ambient->clip->name(), "ambient_forest");  // at once, at its volume
  EXPECT_TRUE(ambient->isPlaying());
  EXPECT_FLOAT_EQ(ambient->volume, 0.6f);
  Seconds(0.5f);
  EXPECT_EQ(music->clip->name(), "music_town");  // still fading out
  // Half a second into a fade of about one second; the tolerance takes in the extra frame that
  // Open runs.
  EXPECT_NEAR(music->volume, 0.5f, 0.05f);
  // Brings the total to just over a second, so the fade-out has ended and the clip has been
  // swapped.
  Seconds(0.55f);
  EXPECT_EQ(music->clip->name(), "music_calm");
  // The new music needs about another second to reach full volume.
  Seconds(1.1f);
  EXPECT_FLOAT_EQ(music->volume, 1.0f);
}

TEST_F(AudioTest, ASceneWithoutALocalManagerKeepsTheTracksAndWarns) {
  Open("CoreSmoke");
  Seconds(2.2f);
  BackgroundAudioTrackManager* tracks = Tracks();
  auto* musicClip = tracks->musicSource->clip.get();
  // Run once with the local manager still there, so that the second call differs only in its
  // absence.
  tracks->ChooseTracks();
  // Destroyed at once and not at the end of a frame, because ChooseTracks looks for one straight
  // away.
  for (auto* lm : world().FindObjectsOfType<fennow::GameManagement::LocalManager::LocalManager>())
    world().DestroyImmediate(lm->gameObject());
  tracks->ChooseTracks();
  EXPECT_TRUE(
      log_.Contains(engine::LogLevel::Warning, "Could not find LocalManager to check the correct audio tracks"));
  // Clips are compared by address: the very same clip must still be set.
  EXPECT_EQ(tracks->musicSource->clip.get(), musicClip);
}

}  // namespace
}  // namespace gametest
