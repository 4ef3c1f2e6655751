/*
 * Records what happens in one engine frame as a list of names and compares that list with the
 * expected order. Stage hooks, component callbacks, a posted action and a resumed routine append
 * to the same vector, so their places relative to each other are checked too. The remaining tests
 * count fixed steps as frame time accumulates, and show that an action posted from Update waits
 * for the following frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "tests/engine/engine_fixture.h"

namespace enginetest {
using engine::FrameStage;
using engine::Routine;
using Trace = std::vector<std::string>;

// Holds a borrowed pointer to the test's vector, so that vector has to outlive the component,
// including its OnDestroy call.
class StepTracer : public engine::Component {
 public:
  explicit StepTracer(Trace* t) : trace(t) {}
  void Start() override { trace->push_back("Start"); }
  void FixedUpdate() override { trace->push_back("FixedUpdate"); }
  void Update() override { trace->push_back("Update"); }
  void LateUpdate() override { trace->push_back("LateUpdate"); }
  void OnDestroy() override { trace->push_back("OnDestroy"); }
  Trace* trace;
};

class FrameOrderTest : public EngineTest {
 protected:
  Trace trace;
};

TEST_F(FrameOrderTest, OneFrameRunsItsStepsInOrder) {
  // At 0.02 s per frame the accumulator reaches one 0.02 s step, so FixedUpdate and Physics appear
  // once in the list.
  engine().SetFixedFrameTime(0.02f);  // exactly one fixed step per frame
  auto note = [this](const char* s) { return [this, s] { trace.push_back(s); }; };
  // Hooks are added out of frame order on purpose: the expected list can then only come from the
  // stages, not from the order of registration.
  engine().AddHook(FrameStage::Render, note("Render"));
  engine().AddHook(FrameStage::EndOfFrame, note("EndOfFrameHook"));
  engine().AddHook(FrameStage::Physics, note("Physics"));
  engine().AddHook(FrameStage::InputUpdate, note("InputUpdate"));
  engine().AddHook(FrameStage::Messages, note("Messages"));
  engine().AddHook(FrameStage::PollInput, note("PollInput"));
  engine().AddHook(FrameStage::LateUpdate, note("LateUpdateHook"));

  auto* go = engine::GameObject::Create("Stepper");
  auto* tracer = go->AddComponent<StepTracer>(&trace);
  engine().dispatcher().Post([this] { trace.push_back("Dispatched"); });
  // The trace is passed as a parameter, not captured. A coroutine copies its parameters into its
  // own frame, but captures stay in the lambda object, a temporary that is gone when the routine
  // resumes.
  tracer->StartRoutine([](Trace* t) -> Routine {
    co_await engine::NextFrame();
    t->push_back("Routine");
    co_await engine::EndOfFrame();
    t->push_back("EndOfFrameRoutine");
  }(&trace));
  auto* doomed = engine::GameObject::Create("Doomed");
  doomed->AddComponent<StepTracer>(&trace);
  // Destroyed during the frame's Update pass by a late hook below, freed after LateUpdate.
  engine().AddHook(FrameStage::InputUpdate, [doomed] { engine::Destroy(doomed); });

  Frame();
  // Both components reach Start, but Doomed is destroyed in InputUpdate, so FixedUpdate, Update
  // and LateUpdate are listed once, for Stepper alone. Doomed's OnDestroy comes only after the
  // LateUpdate hook.
  const Trace expected{"PollInput", "Messages",    "Dispatched",        "Start",
                       "Start",     "InputUpdate", "FixedUpdate",       "Physics",
                       "Update",    "Routine",     "LateUpdate",        "LateUpdateHook",
                       "OnDestroy", "Render",      "EndOfFrameRoutine", "EndOfFrameHook"};
  EXPECT_EQ(trace, expected);
}

TEST_F(FrameOrderTest, FixedStepsFollowTheAccumulator) {
  int steps = 0;
  engine().AddHook(FrameStage::Physics, [&] {
    ++steps;
    // Inside a fixed step the clock reports the step length, 0.02, and not the frame time of 0.05.
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.02f);
  });
  engine().SetFixedFrameTime(0.05f);
  Frame();  // 0.05: two steps, 0.01 left over
  EXPECT_EQ(steps, 2);
  Frame();  // 0.06: three steps
  EXPECT_EQ(steps, 5);
  engine::Time::SetTimeScale(0);
  // At normal speed these ten frames would add 0.5 s, or 25 more steps.
  Frame(10);
  EXPECT_EQ(steps, 5) << "a stopped clock runs no fixed steps";
}

TEST_F(FrameOrderTest, ActionsPostedDuringAFrameRunNextFrame) {
  int runs = 0;
  auto* go = engine::GameObject::Create("Poster");
  struct Poster : engine::Component {
    int* runs;
    explicit Poster(int* r) : runs(r) {}
    void Update() override {
      // Posted actions run before Update, so this one misses the current frame. The second frame
      // runs the first post and queues another, hence a count of 1 and not 2.
      engine::Engine::Get().dispatcher().Post([this] { ++*runs; });
    }
  };
  go->AddComponent<Poster>(&runs);
  Frame();
  EXPECT_EQ(runs, 0);
  Frame();
  EXPECT_EQ(runs, 1);
}

}  // namespace enginetest
