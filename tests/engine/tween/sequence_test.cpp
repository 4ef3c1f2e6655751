/*
 * Builds sequences out of ordinary tweens and checks when each child runs, what value it starts
 * from and how it ends. Children are laid on a timeline by Append, Join, AppendInterval and the
 * callback calls, and the sequence's own handle then takes loops, callbacks and kills like that of
 * a single tween. The fixture steps 0.125 s a frame, so the tests can stop exactly one frame
 * before or after a boundary. Order of events is read from the fixture's shared trace.
 */
#include <gtest/gtest.h>

#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace enginetest {
namespace {
using engine::Ease;
using engine::Sequence;
using engine::TweenHandle;
using engine::Vec3;
namespace Tweens = engine::Tweens;
using Trace = std::vector<std::string>;

TEST_F(TweenTest, SequencePlaysAppendedTweensInTurnAndJoinedOnesTogether) {
  engine::Transform* t = NewTransform();
  auto* tint = engine::GameObject::Create("S")->AddComponent<Tint>();
  Sequence seq;
  // The timeline is MoveX from 0 to 1 s with the fade beside it from 0 to 0.5 s, a gap to 1.5 s,
  // the callback there, then MoveY from 1.5 to 2.5 s.
  seq.Append(Tweens::MoveX(t, 10, 1).SetEase(Ease::Linear))
      .Join(Tweens::Fade(tint, 0, 0.5f).SetEase(Ease::Linear))
      .AppendInterval(0.5f)
      .AppendCallback([this] { trace.push_back("callback"); })
      .Append(Tweens::MoveY(t, 4, 1).SetEase(Ease::Linear));
  TweenHandle h = seq.handle().OnComplete([this] { trace.push_back("done"); });
  EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

  Seconds(0.5f);
  EXPECT_FLOAT_EQ(t->position().x, 5);
  EXPECT_FLOAT_EQ(tint->color().a, 0);
  // Now at 1.375 s, one frame before the callback is due.
  Seconds(0.875f);
  EXPECT_EQ(t->position(), (Vec3{10, 0, 0})) << "the interval holds";
  EXPECT_TRUE(trace.empty());
  Frame();
  EXPECT_EQ(trace, Trace{"callback"});
  Frame();
  EXPECT_FLOAT_EQ(t->position().y, 0.5f) << "the next tween starts with the callback";
  Seconds(0.875f);
  EXPECT_EQ(t->position(), (Vec3{10, 4, 0}));
  EXPECT_EQ(trace, (Trace{"callback", "done"}));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, SequenceChildrenTakeTheirStartWhenReached) {
  engine::Transform* t = NewTransform();
  Sequence seq;
  // Had the second tween taken its start when appended, it would have ended at 0 + 2 = 2 and not
  // at 10 + 2 = 12.
  seq.Append(Tweens::MoveX(t, 10, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::MoveX(t, 2, 0.5f).SetRelative().SetEase(Ease::Linear));
  Seconds(1);
  EXPECT_FLOAT_EQ(t->position().x, 12) << "relative to where the first left it";
}

TEST_F(TweenTest, LoopingSequenceReplaysFromTheStart) {
  value = 0;
  int steps = 0;
  Sequence seq;
  seq.Append(Tweens::Float(&value, 8, 1).SetEase(Ease::Linear)).InsertCallback(0.5f, [this] {
    trace.push_back("half");
  });
  seq.handle().SetLoops(2).OnStepComplete([&] { ++steps; });
  // At 1.5 s the second loop is half done: the value went back to 0 and has reached 4 again, and
  // the callback at 0.5 s has run once per loop.
  Seconds(1.5f);
  EXPECT_FLOAT_EQ(value, 4);
  EXPECT_EQ(trace, (Trace{"half", "half"}));
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(value, 8);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(seq.handle().IsActive());
}

TEST_F(TweenTest, KillingASequenceKillsItsChildrenAndCompletingFinishesThem) {
  for (bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "complete" : "kill");
    trace.clear();
    value = 0;
    Sequence seq;
    TweenHandle a = Traced(Tweens::Float(&value, 1, 1), "a");
    TweenHandle b = Traced(Tweens::Float(&value, 5, 1), "b");
    // Half a second in, a is halfway and b has not started, so the two endings below treat a
    // running and a waiting child.
    seq.Append(a).Append(b);
    Traced(seq.handle(), "seq");
    Seconds(0.5f);
    trace.clear();
    seq.handle().Kill(complete);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    if (complete) {
      EXPECT_FLOAT_EQ(value, 5);
      // Completing runs a to its end, then starts and finishes b within the same call. The kill
      // callbacks are held back until the sequence itself has completed, children first.
      EXPECT_EQ(trace, (Trace{"a.update", "a.step", "a.complete", "b.start", "b.update", "b.step", "b.complete",
                              "seq.update", "seq.step", "seq.complete", "a.kill", "b.kill", "seq.kill"}));
    } else {
      EXPECT_EQ(trace, (Trace{"a.kill", "b.kill", "seq.kill"}));
    }
  }
}

TEST_F(TweenTest, SequenceRefusesStartedOrForeignTweens) {
  TweenHandle running = Tweens::Float(&value, 1, 1);
  // One frame is enough to start the tween, after which a sequence no longer takes it; the
  // duration staying at 0 shows that nothing was added.
  Frame();
  Sequence seq;
  seq.Append(running);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "already started"));
  EXPECT_FLOAT_EQ(seq.Duration(), 0);
  Sequence other;
  TweenHandle fresh = Tweens::Float(&value, 1, 1);
  seq.Append(fresh);
  other.Append(fresh);
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "one sequence only"));
}

}  // namespace
}  // namespace enginetest
