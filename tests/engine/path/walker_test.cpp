// Walkers along a path: constant speed along the curve, either direction, completion once.

#include <nlohmann/json.hpp>

#include "engine/object/game_object.h"
#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker.h"
#include "engine/path/bezier_walker_with_time.h"
#include "engine/scene/registry.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
namespace {

using engine::BezierPath;
using engine::BezierWalker;
using engine::BezierWalkerWithTime;
using engine::GameObject;
using engine::Vec2;

class WalkerTest : public EngineTest {
 protected:
  WalkerTest() {
    // At 0.1 s a frame, a speed of 50 covers 5 units per frame, which the frame counts below rely
    // on.
    engine().SetFixedFrameTime(0.1f);
    // A path 20 long: right 10, then up 10; its object sits at (100, 0).
    auto* go = GameObject::Create("Path");
    // Path points are local to this object, so in world space the path starts at (100, 0), turns
    // at (110, 0) and ends at (110, 10).
    go->transform()->SetPosition({100, 0, 0});
    path = go->AddComponent<BezierPath>();
    path->points = {
        {{0, 0}, {}, {10.0f / 3, 0}}, {{10, 0}, {-10.0f / 3, 0}, {0, 10.0f / 3}}, {{10, 10}, {0, -10.0f / 3}, {}}};
  }
  Vec2 Where(engine::Component* c) { return c->transform()->position().xy(); }

  BezierPath* path;
  int completions = 0;
};

TEST_F(WalkerTest, SpeedWalkerBothWays) {
  auto* w = GameObject::Create("Walker")->AddComponent<BezierWalker>();
  w->path = path;
  w->speed = 50;  // 5 per frame
  w->onPathCompleted.AddListener([this] { ++completions; });
  // Three frames cover 15 units: 10 along the first leg, then 5 up the second. The fourth brings
  // the walker to exactly 20, the end.
  Frame(3);
  EXPECT_NEAR(Where(w).x, 110, 1e-3f);
  EXPECT_NEAR(Where(w).y, 5, 1e-2f) << "15 along: halfway up the second leg";
  EXPECT_EQ(completions, 0);
  Frame(1);
  EXPECT_EQ(completions, 1) << "arrives on the fourth frame";
  EXPECT_NEAR(Where(w).y, 10, 1e-3f);
  Frame(5);
  EXPECT_EQ(completions, 1) << "waits at the end without firing again";

  // Reversing also arms the completion event again. Three frames back from the end leave 20 - 15 =
  // 5 along the first leg, which is x = 105 in the world.
  w->Reverse();  // walk back out
  Frame(3);
  EXPECT_NEAR(Where(w).x, 105, 1e-2f);
  EXPECT_EQ(completions, 1);
  Frame(1);
  EXPECT_EQ(completions, 2) << "fires at the start when walking back";
  EXPECT_NEAR(Where(w).x, 100, 1e-3f);
}

TEST_F(WalkerTest, SpeedWalkerFollowsAMovedPathAndTurns) {
  auto* w = GameObject::Create("Walker")->AddComponent<BezierWalker>();
  w->path = path;
  w->speed = 50;
  w->alignRotation = true;
  Frame(1);
  EXPECT_NEAR(w->transform()->rotation(), 0, 1e-2f);
  // The path changes under a walker that has gone 5 units. It keeps the distance and not the
  // fraction: 5 + 3 * 5 = 20 is the corner of the scaled path. Keeping the fraction (5 of 20, so
  // 10 of 40) would put it at 25, already on the second leg.
  path->transform()->SetPosition({0, 50, 0});
  path->transform()->SetLocalScale({2, 2, 1});  // now 40 long
  Frame(3);
  EXPECT_NEAR(Where(w).x, 20, 1e-2f);
  EXPECT_NEAR(Where(w).y, 50 + 0, 1e-2f) << "20 along the 40-long path: the corner";
  // Now 25 along, 5 units past the corner, so the tangent points up and the rotation is 90
  // degrees.
  Frame(1);
  EXPECT_NEAR(w->transform()->rotation(), 90, 1.0f) << "facing up the second leg";
}

TEST_F(WalkerTest, TimedWalkerFromAGivenStartAndDirection) {
  struct Case {
    float start;
    bool forward;
    int framesToFinish;  // 2 s for the whole path at 0.1 s a frame
    Vec2 end;
  };
  // A start of 0.5 leaves half of the 2 s, which is 10 frames, in either direction. Starting at 1
  // and going back takes the full 20.
  const Case cases[] = {
      {0, true, 20, {110, 10}}, {1, false, 20, {100, 0}}, {0.5f, true, 10, {110, 10}}, {0.5f, false, 10, {100, 0}}};
  for (const Case& c : cases) {
    auto* w = GameObject::Create("Walker")->AddComponent<BezierWalkerWithTime>();
    w->path = path;
    w->travelTime = 2;
    w->progress = c.start;
    w->forward = c.forward;
    int fired = 0;
    w->onPathCompleted.AddListener([&] { ++fired; });
    // Stopping one frame short pins the event to the exact frame: it may come neither early nor
    // late.
    Frame(c.framesToFinish - 1);
    EXPECT_EQ(fired, 0) << c.start << (c.forward ? " forward" : " back");
    Frame(1);
    EXPECT_EQ(fired, 1) << c.start << (c.forward ? " forward" : " back");
    EXPECT_NEAR(Where(w).x, c.end.x, 1e-2f);
    EXPECT_NEAR(Where(w).y, c.end.y, 1e-2f);
    Frame(3);
    EXPECT_EQ(fired, 1);
    // Set off again the other way from where it stands.
    w->SetForward(!c.forward);
    // Whatever the first start was, the walker now stands at one end, so the way back is the whole
    // path and takes 20 frames.
    Frame(20);
    EXPECT_EQ(fired, 2);
    // The listener refers to this pass's own counter, so the walker is destroyed, and one more
    // frame run, before that variable goes out of scope.
    engine::Destroy(w->gameObject());
    Frame(1);
  }
}

TEST_F(WalkerTest, WithoutAPathNothingMoves) {
  auto* w = GameObject::Create("Walker")->AddComponent<BezierWalker>();
  w->onPathCompleted.AddListener([this] { ++completions; });
  Frame(3);
  EXPECT_EQ(Where(w), Vec2(0, 0));
  EXPECT_EQ(completions, 0);
}

TEST_F(WalkerTest, PathReadsFromSceneFields) {
  const auto* type = engine::Registry().Find("BezierPath");
  ASSERT_NE(type, nullptr);
  struct Case {
    const char* fields;
    const char* error;  // empty: reads
  };
  // Closing a path of two points adds a segment from the last back to the first, so the first row
  // has 2 segments. The others each break one rule for a point: a missing position, an unknown
  // member, or a value that is not an object.
  const Case cases[] = {
      {R"({"points": [{"position": [0, 0], "out": [1, 0]}, {"position": [3, 0], "in": [-1, 0]}], "closed": true})", ""},
      {R"({"points": [{"out": [1, 0]}]})", "needs \"position\""},
      {R"({"points": [{"position": [0, 0], "handle": [1, 0]}]})", "unknown path point member"},
      {R"({"points": [[0, 0]]})", "expected a path point"},
  };
  for (const Case& c : cases) {
    // A new component for each row, so that fields read by an earlier row cannot make a later one
    // pass.
    auto* p = GameObject::Create("P")->AddComponent<BezierPath>();
    nlohmann::json j = nlohmann::json::parse(c.fields);
    engine::LoadContext ctx("test.json");
    engine::DataReader top(&j, &ctx);
    // Problems are gathered in ctx instead of being returned, so the checks below look there.
    engine::Registry().ReadFields(*type, *p, top);
    if (std::string(c.error).empty()) {
      ASSERT_TRUE(ctx.Errors().empty()) << ctx.Errors().front();
      EXPECT_TRUE(p->closed);
      EXPECT_EQ(p->localSpline().SegmentCount(), 2);
    } else {
      ASSERT_FALSE(ctx.Errors().empty()) << c.fields;
      EXPECT_NE(ctx.Errors().front().find(c.error), std::string::npos) << ctx.Errors().front();
    }
  }
}

TEST_F(WalkerTest, BadPathDataIsLoggedAndLeavesThePath) {
  // The second argument names the source in the log line. The data is refused as a whole: the
  // three points set by the fixture must still be there afterwards.
  EXPECT_FALSE(path->LoadJson("{\"points\": 3}", "paths/river.json"));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[BezierPath] paths/river.json"));
  EXPECT_EQ(path->points.size(), 3u);
}

}  // namespace
}  // namespace enginetest
