/*
 * Checks that the art of an incoming scene is ready when an async change makes that scene active.
 * Two scenes share a small sprite and only the second has a large one; the tests read how often
 * each was rasterised from the Sprite objects in the cache. One test runs real-time frames until
 * the switch, the other fixes the frame time and allows a single frame.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_cache.h"
#include "tests/engine/scene/scene_fixture.h"

namespace enginetest {
namespace {

using namespace engine;

// The size sets the raster work: the wall is 1600 x 1200, or 1,920,000 pixels, against 1,600 for
// the shared sprite.
std::string Svg(int w, int h, const char* colour) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + colour +
         "\"/></svg>";
}

// Each path serves as both object name and sprite. The camera comes first, so every sprite can
// start with a comma and an empty list still gives valid JSON.
std::string SceneWith(const std::vector<std::string>& sprites) {
  std::string s = R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
    "components": [{"type": "Camera", "fields": {"orthographicSize": 32}}]})";
  for (const std::string& path : sprites)
    s += R"(, {"name": ")" + path + R"(", "components": [{"type": "SpriteRenderer", "fields": {"sprite": ")" + path +
         R"("}}]})";
  return s + "]}";
}

// A player's window: real frame times, and a renderer drawing the frames.
class SceneArtTest : public SceneTest {
 protected:
  void SetUp() override {
    engine().SetFixedFrameTime(0);
    Write("sprites/shared.svg", Svg(40, 40, "#c08040"));
    Write("sprites/wall.svg", Svg(1600, 1200, "#405060"));
    WriteScene("Before", SceneWith({"sprites/shared.svg"}));
    WriteScene("After", SceneWith({"sprites/shared.svg", "sprites/wall.svg"}));
  }
  void TearDown() override {
    SceneTest::TearDown();
    Graphics::ReleaseOffscreen();
    // The cache is reached through static calls, so it is emptied to keep raster counts from
    // carrying over between tests.
    SpriteCache::Clear();
  }
  void Draw() { Graphics::RenderOffscreen(64, 64); }
};

TEST_F(SceneArtTest, AnAsyncChangeSwitchesWhenTheNewArtIsMadeAndSharedArtIsNotMadeAgain) {
  Draw();  // a renderer is installed, as in a window
  Load("Before");
  Draw();
  auto shared = SpriteCache::Load("sprites/shared.svg");
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->rasterCount(), 1);

  bool readyAtSwitch = false;
  std::shared_ptr<Sprite> wall;
  scenes().activeSceneChanged.Subscribe([&](const std::string&, const std::string& to) {
    if (to != "After") return;
    wall = SpriteCache::Load("sprites/wall.svg");
    // Made (on a worker) and turned into a texture before the scene shows.
    readyAtSwitch = wall && wall->rasterCount() == 1 && wall->preparedCount() == 0;
  });
  SceneLoadHandle op = scenes().LoadSceneAsync("After");
  // The limit ends the test if the switch never comes; with the sleep it allows at least two
  // seconds.
  for (int f = 0; f < 2000 && scenes().ActiveSceneName() != "After"; ++f) {
    Frame();
    Draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the frames go on meanwhile
  }
  ASSERT_EQ(scenes().ActiveSceneName(), "After") << Errors();
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(readyAtSwitch) << "the new scene showed before its art was made";
  Draw();
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->rasterCount(), 1) << "the first draw does not make the wall again";
  EXPECT_EQ(shared->rasterCount(), 1) << "a sprite of both scenes is not made again";
}

TEST_F(SceneArtTest, WithAFixedFrameTimeTheChangeLandsOnTheNextFrame) {
  // Headless runs and scripts: the same frame in every run, the art made before that frame ends.
  engine().SetFixedFrameTime(1.0f / 60.0f);
  Draw();
  Load("Before");
  scenes().LoadSceneAsync("After");
  // There is no Draw between this frame and the checks, so the frame itself must have made the
  // wall.
  Frame();
  EXPECT_EQ(scenes().ActiveSceneName(), "After");
  auto wall = SpriteCache::Load("sprites/wall.svg");
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall->rasterCount(), 1);
  EXPECT_EQ(wall->preparedCount(), 0u);
}

}  // namespace
}  // namespace enginetest
