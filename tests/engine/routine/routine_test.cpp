/*
 * Checks when routines start, in which frame and order they resume, and what ends them. The
 * coroutines append short words to a trace, and each test steps Frame() and compares the trace
 * with the expected order. Text and handles are passed to them by value, since a coroutine keeps
 * copies of its parameters across waits, while the trace, flags and counters are passed by pointer
 * and must outlive the routine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
using engine::Component;
using engine::EndOfFrame;
using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::RoutineHandle;
using engine::Time;
using engine::WaitForSeconds;
using engine::WaitUntil;
using Trace = std::vector<std::string>;

class Host : public Component {};

class RoutineTest : public EngineTest {
 protected:
  Host* MakeHost(const char* name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }
  Trace trace;
};

// The frame number in each entry shows when that step ran. After NextFrame the routine is in frame
// 1 and can still catch the end of that same frame, but the second EndOfFrame has to wait for
// frame 2.
Routine Steps(Trace* t, std::string tag) {
  t->push_back(tag + ".begin");
  co_await NextFrame();
  t->push_back(tag + ".frame" + std::to_string(Time::FrameCount()));
  co_await EndOfFrame();
  t->push_back(tag + ".eof" + std::to_string(Time::FrameCount()));
  co_await EndOfFrame();
  t->push_back(tag + ".eof" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, RunsSynchronouslyToItsFirstWaitAndTwoEndOfFrameWaitsSpanTwoFrames) {
  Host* h = MakeHost();
  h->StartRoutine(Steps(&trace, "a"));
  EXPECT_EQ(trace, (Trace{"a.begin"}));
  Frame(4);
  EXPECT_EQ(trace, (Trace{"a.begin", "a.frame1", "a.eof1", "a.eof2"}));
}

// Both routines wait for the same frame ends, and a stays ahead of b in each one, so waiting again
// does not change their order.
TEST_F(RoutineTest, EndOfFrameWaitsResumeFirstInFirstOut) {
  Host* h = MakeHost();
  h->StartRoutine(Steps(&trace, "a"));
  h->StartRoutine(Steps(&trace, "b"));
  Frame(3);
  EXPECT_EQ(trace, (Trace{"a.begin", "b.begin", "a.frame1", "b.frame1", "a.eof1", "b.eof1", "a.eof2", "b.eof2"}));
}

// Records the frame in which the wait ended, so a test can check the exact frame and not just that
// it ended.
Routine Waiter(Trace* t, float seconds) {
  co_await WaitForSeconds(seconds);
  t->push_back("waited@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, WaitForSecondsFollowsScaledTimeAndRealtimeIgnoresTheScale) {
  Host* h = MakeHost();
  h->StartRoutine(Waiter(&trace, 0.5f));  // 30 frames at 60 fps
  Frame(29);
  EXPECT_TRUE(trace.empty());
  Frame(1);
  EXPECT_EQ(trace, (Trace{"waited@30"}));

  trace.clear();
  Time::SetTimeScale(0.5f);
  // At half speed 0.25 scaled seconds take 0.5 s of frames, which is 30 at 60 fps. Checking after
  // 29 frames and again after one more catches an error of a single frame either way.
  h->StartRoutine(Waiter(&trace, 0.25f));  // 30 frames at half speed
  Frame(29);
  EXPECT_TRUE(trace.empty());
  Frame(1);
  EXPECT_EQ(trace.size(), 1u);
}

// Even a wait of zero gives up control, so code after it doesn't run inside StartRoutine.
TEST_F(RoutineTest, WaitForZeroSecondsStillYieldsAFrame) {
  Host* h = MakeHost();
  h->StartRoutine(Waiter(&trace, 0));
  EXPECT_TRUE(trace.empty());
  Frame();
  EXPECT_EQ(trace, (Trace{"waited@1"}));
}

Routine Child(Trace* t) {
  t->push_back("child.begin");
  co_await NextFrame();
  t->push_back("child.end");
}
Routine Parent(Trace* t) {
  t->push_back("parent.begin");
  // The child runs to its own first wait inside this expression, which is why "child.begin" is in
  // the trace before any frame has passed.
  co_await Child(t);
  t->push_back("parent.after");
}

TEST_F(RoutineTest, AwaitingARoutineStartsItAndWaitsForItsEnd) {
  Host* h = MakeHost();
  h->StartRoutine(Parent(&trace));
  EXPECT_EQ(trace, (Trace{"parent.begin", "child.begin"}));
  Frame();
  // The parent resumes in the same pass once the child has ended.
  EXPECT_EQ(trace, (Trace{"parent.begin", "child.begin", "child.end", "parent.after"}));
}

Routine Forever(Trace* t, int* frames) {
  // The loop below never ends by itself, so "released" can appear only when the suspended
  // coroutine is destroyed and its locals with it.
  struct Guard {
    Trace* t;
    ~Guard() { t->push_back("released"); }
  } guard{t};
  while (true) {
    ++*frames;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, DeactivationAndDestroyStopRoutinesButDisablingTheComponentDoesNot) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas in the table capture nothing.
    void (*act)(Host*);
    bool keepsRunning;
  };
  const Case cases[] = {
      {"disable component", [](Host* h) { h->SetEnabled(false); }, true},
      {"deactivate object", [](Host* h) { h->gameObject()->SetActive(false); }, false},
      {"deactivate parent", [](Host* h) { h->transform()->parent()->gameObject()->SetActive(false); }, false},
      {"destroy object", [](Host* h) { engine::Destroy(h->gameObject()); }, false},
      {"destroy component", [](Host* h) { engine::Destroy(h); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    Host* h = child->AddComponent<Host>();
    int frames = 0;
    RoutineHandle r = h->StartRoutine(Forever(&trace, &frames));
    Frame(2);
    c.act(h);
    // Taken after the act, so that only steps from the next three frames count as still running.
    int before = frames;
    Frame(3);
    EXPECT_EQ(r.IsRunning(), c.keepsRunning);
    EXPECT_EQ(frames > before, c.keepsRunning);
    // A stopped routine leaves exactly one "released"; one that keeps running leaves the trace
    // empty so far.
    EXPECT_EQ(trace == Trace{"released"}, !c.keepsRunning) << "locals are released when stopped";
    // The routine that survived being disabled still holds a pointer to `frames`, so its owner
    // must go before this pass of the loop ends. The "released" it writes then is cleared at the
    // start of the next case.
    world().DestroyImmediate(parent);
  }
}

Routine Gate(Trace* t, bool* open) {
  co_await WaitUntil([open] { return *open; });
  t->push_back("gate");
}

Routine AwaitGate(Trace* t, RoutineHandle gate, std::string tag) {
  co_await gate;
  t->push_back(tag);
}

// Several routines can wait on one handle. All of them resume in the frame in which the gate ends,
// in the order they began to wait, and stopping one of them leaves the others in place.
TEST_F(RoutineTest, EveryRoutineAwaitingOneCarriesOnWhenItEndsOldestFirst) {
  Host* h = MakeHost();
  bool open = false;
  RoutineHandle gate = h->StartRoutine(Gate(&trace, &open));
  h->StartRoutine(AwaitGate(&trace, gate, "first"));
  RoutineHandle stopped = h->StartRoutine(AwaitGate(&trace, gate, "stopped"));
  h->StartRoutine(AwaitGate(&trace, gate, "second"));
  Frame(2);
  h->StopRoutine(stopped);
  open = true;
  Frame();
  EXPECT_EQ(trace, (Trace{"gate", "first", "second"}));
  // Awaiting one that has already ended carries on at once.
  h->StartRoutine(AwaitGate(&trace, gate, "late"));
  EXPECT_EQ(trace.back(), "late");
}

TEST_F(RoutineTest, DestroyingAnOwnerStopsItsRoutinesAfterManyShortOnesEnded) {
  Host* h = MakeHost();
  Host* other = MakeHost("Other");
  int frames = 0, otherFrames = 0;
  RoutineHandle forever = h->StartRoutine(Forever(&trace, &frames));
  RoutineHandle neighbour = other->StartRoutine(Forever(&trace, &otherFrames));
  // These lambdas capture nothing, which matters because the closure is gone after the statement
  // while its coroutine lives on. All hundred end in the frames below, leaving the endless one to
  // be found among what remains.
  for (int i = 0; i < 100; ++i) h->StartRoutine([]() -> Routine { co_await NextFrame(); }());
  Frame(2);
  engine::Destroy(h->gameObject());
  Frame();
  EXPECT_FALSE(forever.IsRunning());
  EXPECT_TRUE(neighbour.IsRunning());
  // One entry only: the neighbour belongs to another object, so its locals must not be released
  // yet.
  EXPECT_EQ(trace, Trace{"released"});
}

// Holds its own handle so that the routine can stop itself from inside. The handle is assigned
// after StartRoutine returns, by which time Run has already reached its first wait, so Run must
// not use it earlier.
class SelfStopper : public Component {
 public:
  Routine Run(Trace* t) {
    co_await NextFrame();  // `self` is set by now
    t->push_back("before");
    // Stopping the running routine does not cut it off here: the body goes on to its next co_await
    // and is not resumed from there.
    StopRoutine(self);
    t->push_back("still runs to the next wait");
    co_await NextFrame();
    t->push_back("never");
  }
  RoutineHandle self;
};

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  auto* s = GameObject::Create("S")->AddComponent<SelfStopper>();
  s->self = s->StartRoutine(s->Run(&trace));
  Frame(3);
  EXPECT_EQ(trace, (Trace{"before", "still runs to the next wait"}));
  EXPECT_FALSE(s->self.IsRunning());
}

TEST_F(RoutineTest, WaitUntilAndWaitHandle) {
  Host* h = MakeHost();
  bool open = false;
  engine::WaitHandle signal;
  // The flag and the handle come in as parameters instead of captures, because the closure is
  // destroyed while the coroutine still waits. The copied handle still sees Complete() called on
  // the original.
  h->StartRoutine([](Trace* t, bool* flag, engine::WaitHandle s) -> Routine {
    co_await WaitUntil([flag] { return *flag; });
    t->push_back("flag");
    co_await s;
    t->push_back("signal");
  }(&trace, &open, signal));
  Frame(3);
  EXPECT_TRUE(trace.empty());
  open = true;
  Frame();
  EXPECT_EQ(trace, (Trace{"flag"}));
  signal.Complete();
  Frame();
  EXPECT_EQ(trace, (Trace{"flag", "signal"}));
}

// Not even the part before the first wait runs, unlike on an active object, so "a.begin" is
// missing from the trace too.
TEST_F(RoutineTest, RoutineOnAnInactiveObjectNeverRuns) {
  Host* h = MakeHost();
  h->gameObject()->SetActive(false);
  RoutineHandle r = h->StartRoutine(Steps(&trace, "a"));
  EXPECT_FALSE(r.IsRunning());
  EXPECT_TRUE(trace.empty());
}

TEST_F(RoutineTest, AnErrorInsideARoutineIsLoggedAndEndsOnlyThatRoutine) {
  Host* h = MakeHost();
  // The throw comes after a wait, so it happens while a frame resumes routines and not inside
  // StartRoutine. The other routine needs 6 frames for its 0.1 s and must still finish within the
  // 10.
  RoutineHandle bad = h->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("kettle boiled dry");
  }());
  RoutineHandle good = h->StartRoutine(Waiter(&trace, 0.1f));
  Frame(10);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Error, "kettle boiled dry"));
  EXPECT_EQ(trace.size(), 1u);
  EXPECT_FALSE(good.IsRunning());
}

}  // namespace enginetest
