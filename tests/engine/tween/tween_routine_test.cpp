/*
 * Checks that a routine can co_await a tween or a sequence and goes on however the wait ends. A
 * small component supplies the coroutine, which writes to the trace before and after its wait,
 * while the tween's own callbacks write to the same trace. The tests step frame by frame to pin
 * down the exact frame in which the routine resumes.
 */
#include <gtest/gtest.h>

#include "engine/routine/routine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "tests/engine/tween/tween_fixture.h"

namespace enginetest {
namespace {
using engine::Routine;
using engine::TweenHandle;
namespace Tweens = engine::Tweens;
using Trace = std::vector<std::string>;

class Waiter : public engine::Component {
 public:
  // The handle is taken by value and so lives in the coroutine's own frame; the trace is held by
  // pointer and must outlive the wait.
  Routine WaitOn(TweenHandle h, Trace* trace) {
    trace->push_back("waiting");
    co_await h;
    trace->push_back("resumed");
  }
};

struct WaitCase {
  const char* name;
  float duration;
  // The action runs between two frames, so its effect on the routine can be seen no earlier than
  // in the frame that follows.
  int actionFrame;  // frame after which the action runs; -1: none
  void (*action)(TweenHandle h);
  int resumedAfterFrames;  // frames until the routine has resumed
  const char* ending;      // the tween callback that ran
};

TEST_F(TweenTest, RoutineWaitingOnATweenIsReleasedByCompletionAndByKill) {
  // Running out takes 0.5 / 0.125 = 4 frames and the routine resumes in that same frame. An action
  // after frame 2 releases it in frame 3, not inside the Kill or Complete call.
  const WaitCase cases[] = {
      {"runs out", 0.5f, -1, nullptr, 4, "complete"},
      {"killed", 10, 2, [](TweenHandle h) { h.Kill(); }, 3, "kill"},
      {"killed by tag", 10, 2, [](TweenHandle) { Tweens::KillByTag("w"); }, 3, "kill"},
      {"completed", 10, 2, [](TweenHandle h) { h.Complete(); }, 3, "complete"},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    auto* waiter = engine::GameObject::Create("W")->AddComponent<Waiter>();
    TweenHandle h = Tweens::Float(&value, 1, c.duration)
                        .SetTag("w")
                        .OnComplete([this] { trace.push_back("complete"); })
                        .OnKill([this] { trace.push_back("kill"); });
    waiter->StartRoutine(waiter->WaitOn(h, &trace));
    EXPECT_EQ(trace, Trace{"waiting"}) << "runs to its first wait at once";
    // Six frames go past the latest expected release, frame 4, so each case is checked both before
    // and after it.
    for (int f = 1; f <= 6; ++f) {
      Frame();
      if (f == c.actionFrame) c.action(h);
      const bool resumed = std::find(trace.begin(), trace.end(), "resumed") != trace.end();
      EXPECT_EQ(resumed, f >= c.resumedAfterFrames) << "frame " << f;
    }
    EXPECT_NE(std::find(trace.begin(), trace.end(), c.ending), trace.end());
    // Completing runs both its completion and its removal; a kill never runs completion.
    if (std::string(c.ending) == "kill") {
      EXPECT_EQ(std::find(trace.begin(), trace.end(), "complete"), trace.end());
    }
  }
}

TEST_F(TweenTest, WaitingOnAnEndedTweenOrASequenceWorks) {
  auto* waiter = engine::GameObject::Create("W")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->WaitOn(TweenHandle{}, &trace));
  EXPECT_EQ(trace, (Trace{"waiting", "resumed"})) << "an empty handle does not wait";

  trace.clear();
  engine::Sequence seq;
  // An interval alone gives the sequence its length: 0.25 s is two frames, so the first frame must
  // leave the trace empty.
  seq.AppendInterval(0.25f);
  struct SeqWaiter : engine::Component {
    Routine Run(engine::Sequence s, Trace* t) {
      co_await s;
      t->push_back("sequence done");
    }
  };
  auto* sw = engine::GameObject::Create("S")->AddComponent<SeqWaiter>();
  sw->StartRoutine(sw->Run(seq, &trace));
  Frame();
  EXPECT_TRUE(trace.empty());
  Frame();
  EXPECT_EQ(trace, Trace{"sequence done"});
}

}  // namespace
}  // namespace enginetest
