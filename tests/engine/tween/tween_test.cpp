/*
 * Drives single tweens through the game's frame loop and checks their values, timing, callbacks,
 * grouping and lifetime. A factory in Tweens returns a handle, chained setters configure it, and
 * nothing is applied until a frame runs, which is when the start value is read. The fixture's
 * 0.125 s frames make most expected values simple fractions, and Traced records callback order in
 * the shared trace. Later tests cover what handles do once their tween, slot or target is gone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/object/world.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace enginetest {
namespace {
using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
using engine::Vec3;
namespace Tweens = engine::Tweens;
using Trace = std::vector<std::string>;

// std::fmod keeps the sign of its input, so negative results are moved up by a full turn: -190
// becomes 170.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

TEST_F(TweenTest, MovesOverItsDurationAndEndsExactlyOnTheTarget) {
  engine::Transform* t = NewTransform();
  t->SetPosition({0, 5, 1});
  TweenHandle h = Tweens::MoveX(t, 100, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(t->position().x, 50);
  EXPECT_FLOAT_EQ(t->position().y, 5) << "a single-axis tween leaves the other axes alone";
  EXPECT_TRUE(h.IsActive());
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
  Seconds(0.5f);
  EXPECT_EQ(t->position(), (Vec3{100, 5, 1}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, DefaultCurveIsOutQuad) {
  // Running from 0 to 1 makes the value equal to the curve itself, here 1 - 0.75^2 = 0.4375.
  Tweens::Float(&value, 1, 1);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(value, engine::Evaluate(Ease::OutQuad, 0.25f));
}

struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  // Each list has one entry more than the loops need, to show that the value stays put after the
  // end.
  std::vector<float> expected;  // value after each half second
};

TEST_F(TweenTest, LoopsAcrossTheirBoundaries) {
  // With restart, the value after 1 s is already 0, the start of loop two, while after 2 s it
  // stays at 10 because no loop follows.
  const LoopCase cases[] = {
      // At a boundary the value is where the next loop begins.
      {"yoyo", LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}},
      {"restart", LoopType::Restart, 2, {5, 0, 5, 10, 10}},
      {"incremental", LoopType::Incremental, 2, {5, 10, 15, 20, 20}},
  };
  for (const LoopCase& c : cases) {
    SCOPED_TRACE(c.name);
    value = 0;
    int steps = 0, completes = 0;
    TweenHandle h = Tweens::Float(&value, 10, 1)
                        .SetEase(Ease::Linear)
                        .SetLoops(c.loops, c.type)
                        .OnStepComplete([&] { ++steps; })
                        .OnComplete([&] { ++completes; });
    std::vector<float> seen;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      Seconds(0.5f);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.expected);
    // The last loop counts as a step too, in addition to the single completion.
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(h.IsActive());
  }
}

TEST_F(TweenTest, YoyoPlaysTheCurveBackwards) {
  Tweens::Float(&value, 1, 1).SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo);
  // Easing the way back afresh would give 1 - 0.578125 = 0.421875 here; playing the curve in
  // reverse gives 0.984375.
  Seconds(1.25f);  // a quarter of the way back: the curve at 0.75
  EXPECT_FLOAT_EQ(value, engine::Evaluate(Ease::OutCubic, 0.75f));
}

TEST_F(TweenTest, InfiniteLoopsRunUntilKilled) {
  int steps = 0;
  Trace endings;
  TweenHandle h = Tweens::Float(&value, 1, 0.5f)
                      .SetLoops(engine::kInfiniteLoops, LoopType::Yoyo)
                      .OnStepComplete([&] { ++steps; })
                      .OnComplete([&] { endings.push_back("complete"); })
                      .OnKill([&] { endings.push_back("kill"); });
  Seconds(100);
  EXPECT_TRUE(h.IsActive());
  // 100 s of loops lasting 0.5 s each make 200, none of which counts as a completion.
  EXPECT_EQ(steps, 200);
  EXPECT_EQ(h.CompletedLoops(), 200);
  Seconds(0.25f);
  const float where = value;
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  Seconds(1);
  EXPECT_EQ(endings, Trace{"kill"});
  EXPECT_FLOAT_EQ(value, where) << "killing leaves the value where it was";
}

TEST_F(TweenTest, SpeedBasedDurationIsWorkedOutFromTheDistanceAtTheStart) {
  engine::Transform* t = NewTransform();
  // With SetSpeedBased the last argument of MoveX is a speed, 5 units per second, and no longer a
  // time.
  TweenHandle h = Tweens::MoveX(t, 10, 5).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.5f);
  EXPECT_FLOAT_EQ(h.Duration(), 0) << "unknown until it starts";
  Seconds(0.25f);
  t->SetPosition({5, 0, 0});  // moved during the delay: 5 units left at 5 per second
  // The delay ends in this frame, so the distance is measured now: 10 - 5 = 5 units at 5 per
  // second gives 1 s.
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(h.Duration(), 1);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(t->position().x, 7.5f);
  // This reaches 0.875 s of the 1 s run, one frame short of the end.
  Seconds(0.375f);
  EXPECT_TRUE(h.IsActive());
  Seconds(0.125f);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FLOAT_EQ(t->position().x, 10);
}

TEST_F(TweenTest, StartValueIsTakenWhenTheDelayEnds) {
  engine::Transform* t = NewTransform();
  bool started = false;
  Tweens::Move(t, {100, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1).OnStart([&] { started = true; });
  Seconds(0.5f);
  EXPECT_FALSE(started);
  EXPECT_FLOAT_EQ(t->position().x, 0) << "nothing moves during the delay";
  t->SetPosition({20, 0, 0});
  // Half of this second finishes the delay and the other half moves the tween: 20 + 80 * 0.5 = 60.
  Seconds(1);
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(t->position().x, 60) << "halfway from 20, where it was at the start";
}

TEST_F(TweenTest, RelativeAndFrom) {
  engine::Transform* t = NewTransform();
  t->SetPosition({10, 0, 0});
  Tweens::MoveX(t, 5, 1).SetRelative().SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_FLOAT_EQ(t->position().x, 15);

  value = 3;
  // From turns the tween round: the given 0 becomes the start and the value held at that time, 3,
  // becomes the end, so a quarter of the way is 0.75.
  Tweens::Float(&value, 0, 1).From().SetEase(Ease::Linear);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(value, 0.75f) << "from 0 back to the 3 it had";
  Seconds(0.75f);
  EXPECT_FLOAT_EQ(value, 3);
}

TEST_F(TweenTest, TransformKinds) {
  engine::Transform* parent = NewTransform("P");
  parent->SetPosition({100, 0, 0});
  engine::Transform* t = NewTransform("C");
  t->SetParent(parent);
  t->SetLocalPosition({0, 0, 0});
  Tweens::LocalMove(t, {2, 4, 0}, 1).SetEase(Ease::Linear);
  Tweens::Scale(t, 3, 1).SetEase(Ease::Linear);
  Seconds(1);
  EXPECT_EQ(t->localPosition(), (Vec3{2, 4, 0}));
  EXPECT_EQ(t->position(), (Vec3{102, 4, 0}));
  EXPECT_EQ(t->localScale(), (Vec3{3, 3, 1})) << "uniform scale keeps z";
  Tweens::ScaleX(t, -3, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveY(t, 0, 1).SetEase(Ease::Linear);
  Tweens::MoveY(parent, 8, 1).SetEase(Ease::Linear);
  // Halfway, the x scale from 3 to -3 passes 0 and the local y from 4 to 0 is 2; moving the parent
  // leaves the child's local position alone.
  Seconds(0.5f);
  EXPECT_EQ(t->localScale(), (Vec3{0, 3, 1}));
  EXPECT_EQ(t->localPosition(), (Vec3{2, 2, 0}));
  EXPECT_FLOAT_EQ(parent->position().y, 4);
}

TEST_F(TweenTest, RotationGoesTheShortestWay) {
  // The half values are not wrapped: 350 to 10 goes up by 20 through 360, and -170 to 170 goes
  // down by 20 through -180. A target of 750 is 30 after two full turns, so its half is 15.
  struct Case {
    float from, to, half;
  } cases[] = {
      {350, 10, 360}, {10, 350, 0}, {0, 90, 45}, {-170, 170, -180}, {0, 720 + 30, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    engine::Transform* t = NewTransform();
    t->SetRotation(c.from);
    Tweens::Rotate(t, c.to, 1).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(t->rotation(), c.half, 1e-4f);
    Seconds(0.5f);
    // Both sides are wrapped because the end may be a turn away from the number asked for, as 350
    // to 10 ends at 370.
    EXPECT_NEAR(Wrap360(t->rotation()), Wrap360(c.to), 1e-3f);
  }
}

TEST_F(TweenTest, ColourAndAlphaOfAnythingWithAColour) {
  auto* tint = engine::GameObject::Create("S")->AddComponent<Tint>();
  Tweens::Color(tint, engine::Color(0, 0, 1, 1), 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_EQ(tint->color(), engine::Color(0.5f, 0.5f, 1, 1));
  Seconds(0.5f);
  Tweens::Fade(tint, 0, 1).SetEase(Ease::Linear);
  Seconds(0.25f);
  EXPECT_EQ(tint->color(), engine::Color(0, 0, 1, 0.75f)) << "a fade touches the alpha only";
  // The finished colour tween is no longer counted, which leaves the fade.
  EXPECT_EQ(Tweens::CountByTarget(tint), 1);

  // Swatch has a plain colour field where Tint has a getter and SetColor; the same Fade call must
  // work with both.
  auto* swatch = engine::GameObject::Create("W")->AddComponent<Swatch>();
  Tweens::Fade(swatch, 0.5f, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_EQ(swatch->color, engine::Color(0, 0, 0, 0.75f));
}

TEST_F(TweenTest, ShakeReturnsToItsOrigin) {
  for (bool fade : {true, false}) {
    SCOPED_TRACE(fade ? "fading" : "steady");
    engine::Transform* t = NewTransform();
    t->SetPosition({3, 4, 0});
    TweenHandle h = Tweens::ShakePosition(t, 1, engine::Vec2{2, 1}, 10, 90, fade);
    bool moved = false;
    // Seven of the eight frames are sampled while the shake runs; the eighth ends it and must put
    // the position back.
    for (int i = 0; i < 7; ++i) {
      Frame();
      Vec3 off = t->position() - Vec3{3, 4, 0};
      // The strength is a limit per axis, 2 for x and 1 for y, with a little room for rounding.
      EXPECT_LE(std::fabs(off.x), 2.0001f);
      EXPECT_LE(std::fabs(off.y), 1.0001f);
      moved = moved || off.Length() > 0.01f;
    }
    // Without this check a shake that never moved the object would pass the limits above.
    EXPECT_TRUE(moved);
    Frame();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(t->position(), (Vec3{3, 4, 0}));
  }
}

TEST_F(TweenTest, ZeroLengthTweensAndDelays) {
  Trace calls;
  Tweens::Callback([&] { calls.push_back("callback"); });
  Tweens::Delay(0.5f, [&] { calls.push_back("delay"); });
  Tweens::Scale(NewTransform(), Vec3{2, 2, 2}, 0).OnComplete([&] { calls.push_back("zero scale"); });
  EXPECT_TRUE(calls.empty()) << "nothing runs before the first update";
  Frame();
  // Zero-length tweens finish in their first frame, in the order they were made, and the delay
  // between them does not hold up the later one.
  EXPECT_EQ(calls, (Trace{"callback", "zero scale"}));
  Seconds(0.25f);
  EXPECT_EQ(calls.size(), 2u);
  // The fourth frame, at 0.5 s, is the one in which the delay is over.
  Frame();
  EXPECT_EQ(calls.back(), "delay");
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  float scaled = 0, unscaled = 0;
  Tweens::Float(&scaled, 1, 1).SetEase(Ease::Linear);
  Tweens::Float(&unscaled, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
  engine::Time::SetTimeScale(0);
  Seconds(0.5f);
  // The scale is set through a static call and not on one tween, so it is put back before the test
  // goes on.
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

struct EndingCase {
  const char* name;
  // With 0 the action hits a tween that has not started; with 1 it hits one that is half done.
  int framesFirst;                // frames run before the action (duration is 2 frames)
  void (*action)(TweenHandle h);  // null: let it run out
  Trace expected;
};

TEST_F(TweenTest, KillRunsOnKillOnlyCompleteRunsTheWholeEnding) {
  // Completing adds a last update at the end value before the step, and a tween that had not
  // started still gets its start callback. A kill adds its own callback and nothing else.
  const EndingCase cases[] = {
      {"runs out", 0, nullptr, {"t.start", "t.update", "t.update", "t.step", "t.complete", "t.kill"}},
      {"killed", 1, [](TweenHandle h) { h.Kill(); }, {"t.start", "t.update", "t.kill"}},
      {"completed",
       1,
       [](TweenHandle h) { h.Complete(); },
       {"t.start", "t.update", "t.update", "t.step", "t.complete", "t.kill"}},
      {"killed before starting", 0, [](TweenHandle h) { h.Kill(); }, {"t.kill"}},
      {"completed before starting",
       0,
       [](TweenHandle h) { h.Kill(true); },
       {"t.start", "t.update", "t.step", "t.complete", "t.kill"}},
      {"killed by tag", 1, [](TweenHandle) { Tweens::KillByTag("group"); }, {"t.start", "t.update", "t.kill"}},
      {"killed by all", 1, [](TweenHandle) { Tweens::KillAll(); }, {"t.start", "t.update", "t.kill"}},
      {"completed by tag",
       1,
       [](TweenHandle) { Tweens::CompleteByTag("group"); },
       {"t.start", "t.update", "t.update", "t.step", "t.complete", "t.kill"}},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    value = 0;
    TweenHandle h = Traced(Tweens::Float(&value, 4, 2 * kFrame), "t").SetTag("group");
    Frame(c.framesFirst);
    if (c.action) c.action(h);
    // These frames let the case without an action run out, and for the others they show that no
    // callback comes late.
    Frame(4);
    EXPECT_EQ(trace, c.expected);
    EXPECT_FALSE(h.IsActive());
    // The value check is chosen by the word "completed" in the case name, so renaming a case can
    // switch it off.
    if (c.action && std::string(c.name).find("completed") != std::string::npos) {
      EXPECT_FLOAT_EQ(value, 4);
    }
  }
}

TEST_F(TweenTest, KillFromInsideItsOwnCallbacks) {
  TweenHandle h;
  h = Traced(Tweens::Float(&value, 1, 1), "t");
  // Setting OnUpdate again replaces the recorder that Traced installed, which is why the new one
  // writes the trace entry itself and it appears once.
  h.OnUpdate([&] {
    trace.push_back("t.update");
    h.Kill();
    h.Kill();  // a second kill does nothing
  });
  Frame(3);
  EXPECT_EQ(trace, (Trace{"t.start", "t.update", "t.kill"}));

  trace.clear();
  // Lasting a single frame, this tween starts, updates and completes in one go, so its completion
  // callback runs while it is still ending.
  TweenHandle c = Traced(Tweens::Float(&value, 1, kFrame), "c");
  c.OnComplete([&] {
    trace.push_back("c.complete");
    c.Complete();  // completing again from its own completion is ignored
  });
  Frame(2);
  EXPECT_EQ(trace, (Trace{"c.start", "c.update", "c.step", "c.complete", "c.kill"}));
}

TEST_F(TweenTest, CompletingAYoyoEndsWhereItsLastLoopEnds) {
  Tweens::Float(&value, 10, 1).SetLoops(2, LoopType::Yoyo).SetTag("y");
  // The value has left 0 by now, at 10 * 0.4375 = 4.375, so finding 0 below proves that completing
  // set it.
  Seconds(0.25f);
  Tweens::CompleteByTag("y");
  EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, GroupsByIdTagAndTarget) {
  engine::Transform* a = NewTransform("A");
  engine::Transform* b = NewTransform("B");
  TweenHandle byInt = Tweens::MoveX(a, 1, 5).SetId(7);
  TweenHandle byName = Tweens::MoveY(a, 1, 5).SetId("wave");
  TweenHandle byTag = Tweens::Scale(b, 2, 5).SetTag("Timer");
  TweenHandle other = Tweens::Float(&value, 1, 5).SetId(8).SetTag("Other");
  const TweenHandle all[] = {byInt, byName, byTag, other};

  // Each row works on the state left by the row before it, so the rows cannot be reordered or
  // removed on their own.
  struct Case {
    const char* name;
    int (*op)(engine::Transform* a, engine::Transform* b);
    // Counts the tweens whose state the call changed: "play all" gives 3 because id 8 was already
    // playing.
    int touched;
    std::vector<bool> playing;  // of byInt, byName, byTag, other
  } pauses[] = {
      {"pause id 7", [](auto*, auto*) { return Tweens::PauseById(7); }, 1, {false, true, true, true}},
      {"pause id wave", [](auto*, auto*) { return Tweens::PauseById("wave"); }, 1, {false, false, true, true}},
      {"pause tag", [](auto*, auto*) { return Tweens::PauseByTag("Timer"); }, 1, {false, false, false, true}},
      {"play target a", [](auto* a, auto*) { return Tweens::PlayByTarget(a); }, 2, {true, true, false, true}},
      {"play tag", [](auto*, auto*) { return Tweens::PlayByTag("Timer"); }, 1, {true, true, true, true}},
      {"pause all", [](auto*, auto*) { return Tweens::PauseAll(); }, 4, {false, false, false, false}},
      {"play id 8", [](auto*, auto*) { return Tweens::PlayById(8); }, 1, {false, false, false, true}},
      {"play all", [](auto*, auto*) { return Tweens::PlayAll(); }, 3, {true, true, true, true}},
  };
  for (const auto& c : pauses) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.op(a, b), c.touched);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(all[i].IsPlaying(), c.playing[i]) << i;
  }

  // A paused tween does not move.
  Tweens::PauseById(7);
  // Read after the pause, so that any later movement would show.
  const float x = a->position().x;
  Frame(3);
  EXPECT_FLOAT_EQ(a->position().x, x);
  EXPECT_TRUE(byInt.IsActive());

  EXPECT_EQ(Tweens::KillById(7), 1);
  EXPECT_EQ(Tweens::KillById("wave"), 1);
  EXPECT_EQ(Tweens::KillById("nothing"), 0);
  // The scale tween was made on b's transform, yet asking with its game object finds it.
  EXPECT_EQ(Tweens::KillByTarget(b->gameObject()), 1) << "an object's transform counts as it";
  EXPECT_FALSE(byInt.IsActive());
  EXPECT_FALSE(byName.IsActive());
  EXPECT_FALSE(byTag.IsActive());
  EXPECT_TRUE(other.IsActive());
  // This also ends the last tween still alive, which the zero count below depends on.
  EXPECT_EQ(Tweens::KillByTarget(&value), 1) << "a tween of a float targets the float";
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetIsDroppedQuietly) {
  engine::Transform* t = NewTransform();
  auto* tint = engine::GameObject::Create("S")->AddComponent<Tint>();
  TweenHandle move = Traced(Tweens::MoveX(t, 10, 1), "move");
  TweenHandle fade = Traced(Tweens::Fade(tint, 0, 1), "fade");
  float volume = 1;
  auto* owner = engine::GameObject::Create("Owner");
  // A plain float cannot tell that it is gone, so SetLink ties the tween's life to the owner
  // object.
  TweenHandle linked = Traced(Tweens::Float(&volume, 0, 1).SetLink(owner), "linked");
  Frame();
  // Drops the start and update entries of the first frame; whatever appears from here on would
  // come from the destroyed targets.
  trace.clear();
  // Three ways to lose a target are covered: the object behind a transform, the component itself,
  // and a linked owner. Not even the kill callback runs for them.
  engine::Destroy(t->gameObject());
  engine::Destroy(tint);
  engine::Destroy(owner);
  Frame(2);
  EXPECT_TRUE(trace.empty()) << "no callback runs for a destroyed target";
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(linked.IsActive());
}

TEST_F(TweenTest, UpdatesRunInCreationOrderAndNewTweensWaitAFrame) {
  Traced(Tweens::Float(&value, 1, 1), "a");
  // Lasts one frame, so its completion callback creates "made" while the update pass is still
  // under way; c runs after it in that pass, but "made" has to wait for the next frame.
  Traced(Tweens::Float(&value, 2, kFrame), "b").OnComplete([this] {
    trace.push_back("b.complete");
    Traced(Tweens::Float(&value, 3, 1), "made");
  });
  Traced(Tweens::Float(&value, 5, 1).SetEase(Ease::Linear), "c");
  Frame();
  EXPECT_EQ(trace, (Trace{"a.start", "a.update", "b.start", "b.update", "b.step", "b.complete", "b.kill", "c.start",
                          "c.update"}));
  // The last tween of a value wins; it started from what b had just set.
  EXPECT_FLOAT_EQ(value, 2 + 3 * kFrame);
  // In the frame before, c took its start from the 2 that b had just written, giving 2 + 3 * 0.125
  // = 2.375.
  trace.clear();
  Frame();
  EXPECT_EQ(trace, (Trace{"a.update", "c.update", "made.start", "made.update"}));
}

TEST_F(TweenTest, HandlesOfEndedTweensAreInertEvenWhenTheSlotIsReused) {
  TweenHandle old = Tweens::Float(&value, 1, 1);
  old.Kill();
  // The killed tween's slot becomes free for reuse once a frame has run, hence this step before
  // the new tween is made.
  Frame();  // the slot is recycled
  float other = 0;
  TweenHandle fresh = Tweens::Float(&other, 1, 1);
  ASSERT_EQ(fresh.index(), old.index()) << "the test needs the slot to be reused";
  EXPECT_FALSE(old.IsActive());
  old.Kill();
  old.Pause();
  // If these settings reached the new tween in the same slot, it would still be looping after 1 s
  // or would hit FAIL when it completed.
  old.SetLoops(5).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
  EXPECT_TRUE(fresh.IsPlaying());
  Seconds(1);
  EXPECT_FLOAT_EQ(other, 1);
  EXPECT_FALSE(fresh.IsActive());

  // A handle that never had a tween takes the same calls and reports zero elapsed time.
  TweenHandle empty;
  EXPECT_FALSE(empty.IsActive());
  empty.Kill();
  EXPECT_FLOAT_EQ(empty.Elapsed(), 0);
}

TEST_F(TweenTest, MissingTargetsLogAndGiveEmptyHandles) {
  // The setter is chained onto an empty handle, so call chains need no check for a missing target
  // in between.
  EXPECT_FALSE(Tweens::MoveX(nullptr, 1, 1).SetEase(Ease::Linear).IsActive());
  // The cast gives the null pointer a type, which Fade needs in order to know how that kind of
  // target holds its colour.
  EXPECT_FALSE(Tweens::Fade(static_cast<Tint*>(nullptr), 0, 1).IsActive());
  EXPECT_FALSE(Tweens::Float(nullptr, nullptr, 1, 1).IsActive());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[Tweens] MoveX called with no transform."));
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "[Tweens] Fade called with nothing to fade."));
  // An unknown curve name is reported with the name in the message.
  Tweens::Float(&value, 1, 1).SetEase("Wobbly");
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "Wobbly"));
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {
using engine::Ease;
using engine::LoopType;
using engine::TweenHandle;
namespace Tweens = engine::Tweens;

// The pulse pattern: made paused, started from a chosen value, stopped by rewinding and pausing.
TEST_F(TweenTest, PausedPulseWithAChosenStartRewindsToIt) {
  auto* tint = engine::GameObject::Create("S")->AddComponent<Tint>();
  TweenHandle pulse = Tweens::Fade(tint, 1, 1).SetEase(Ease::Linear).SetLoops(engine::kInfiniteLoops, LoopType::Yoyo);
  // Pausing before the first frame keeps the tween from starting, so the alpha set next stays at
  // 0.9.
  pulse.Pause();
  tint->SetColor(engine::Color(1, 1, 1, 0.9f));
  Seconds(1);
  EXPECT_FLOAT_EQ(tint->color().a, 0.9f) << "paused from the start";
  // A whole colour is passed although the fade uses its alpha alone: the pulse now runs from 0.2
  // to 1, and halfway it is at 0.2 + 0.8 * 0.5 = 0.6.
  pulse.SetStartValue(engine::Color(1, 1, 1, 0.2f)).Play();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(tint->color().a, 0.6f);
  Seconds(1);
  EXPECT_FLOAT_EQ(tint->color().a, 0.6f) << "on its way back";
  // Rewinding writes the chosen start value at once, with no frame in between, and also sets the
  // loop count back to 0.
  pulse.Rewind();
  pulse.Pause();
  EXPECT_FLOAT_EQ(tint->color().a, 0.2f);
  EXPECT_EQ(pulse.CompletedLoops(), 0);
  pulse.Play();
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(tint->color().a, 0.4f);
  EXPECT_TRUE(pulse.IsActive());
}

TEST_F(TweenTest, CompletingATweenWhoseTargetIsGoneTouchesNothing) {
  engine::Transform* t = NewTransform();
  // No frame runs before the target is destroyed, so the trace is empty unless completing wrongly
  // runs a callback.
  TweenHandle h = Traced(Tweens::MoveX(t, 10, 1), "move");
  engine::Destroy(t->gameObject());
  engine::World::Get().FlushDestroys();  // the object's memory is gone now
  h.Complete();
  Tweens::CompleteByTarget(t);
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(trace.empty());
}

TEST_F(TweenTest, UniformScaleKeepsTheDepthItHasWhenItStarts) {
  engine::Transform* t = NewTransform();
  Tweens::Scale(t, 2, 1).SetDelay(0.5f);
  // The depth changes during the delay, so a tween that had read it on creation would end with z
  // at 1 and not 5.
  t->SetLocalScale({1, 1, 5});
  Seconds(1.5f);
  EXPECT_EQ(t->localScale(), (engine::Vec3{2, 2, 5}));
}

}  // namespace
}  // namespace enginetest
