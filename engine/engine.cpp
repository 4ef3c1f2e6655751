/*
 * Owns the engine's subsystems and drives them through one frame at a time. RunFrame sets the
 * order: input and messages, pending scene work, fixed steps, updates, destruction, rendering,
 * then end-of-frame work. Hooks let other code run at named stages between these steps. Time is
 * advanced once at the top, so everything later in the frame reads the same clock.
 */
#include "engine/engine.h"

#include <algorithm>
#include <chrono>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/object/world.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Engine::Engine(EngineConfig config) : config_(config) {
  // Set before the subsystems are built, so that code run by their constructors can already reach
  // the engine.
  current_ = this;
  Time::Reset();
  Random::Seed(config_.seed);
  routines_ = std::make_unique<RoutineScheduler>();
  world_ = std::make_unique<World>();
  tweens_ = std::make_unique<TweenManager>();
  scenes_ = std::make_unique<SceneManager>();
  input_ = std::make_unique<InputSystem>(*this);
}

Engine::~Engine() {
  scenes_.reset();
  world_.reset();  // OnDestroy of everything still alive
  input_.reset();
  tweens_.reset();
  routines_.reset();
  // Services go last, newest first; they may still be reached while the world winds down.
  while (!services_.empty()) {
    // Taken out of the list before it is destroyed, so the list never holds a service that is
    // being torn down.
    std::unique_ptr<EngineService> last = std::move(services_.back().service);
    services_.pop_back();
    last.reset();
  }
  // Another engine may have become current since, and its pointer must stay.
  if (current_ == this) current_ = nullptr;
}

// Requires a live engine, since the pointer is dereferenced unchecked.
Engine& Engine::Get() { return *current_; }

HookId Engine::AddHook(FrameStage stage, std::function<void()> hook, int order) {
  Hook h{++nextHook_, stage, order, std::move(hook)};
  // Keeps the list sorted by stage, then order. upper_bound places a new hook after its equals, so
  // hooks with the same order run as they were added.
  auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
    if (a.stage != b.stage) return a.stage < b.stage;
    return a.order < b.order;
  });
  hooks_.insert(pos, std::move(h));
  return nextHook_;
}

void Engine::RemoveHook(HookId id) {
  std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FrameStage stage) {
  // Copy: a hook may add or remove hooks. The copy reuses one buffer so that a frame allocates
  // nothing (a hook that runs a frame itself gets a buffer of its own).
  std::vector<std::function<void()>> own;
  std::vector<std::function<void()>>& run = runningHooks_ ? own : hookScratch_;
  ++runningHooks_;
  run.clear();
  // A hook removed during this run still runs if it was copied, and one added waits for the
  // stage's next run.
  for (const Hook& h : hooks_)
    if (h.stage == stage) run.push_back(h.fn);
  for (auto& fn : run) fn();
  run.clear();
  --runningHooks_;
}

float Engine::NextFrameTime() {
  if (frameTimeSource_)
    if (std::optional<float> given = frameTimeSource_()) return *given;
  // A given time or a fixed time is returned as it is; only the measured time is clamped.
  if (config_.fixedFrameTime > 0) return config_.fixedFrameTime;
  using clock = std::chrono::steady_clock;
  std::int64_t now = clock::now().time_since_epoch().count();
  float dt = 0;
  // Zero means no earlier reading, so the first measured frame lasts 0 seconds.
  if (lastTicks_ != 0) {
    dt = static_cast<float>(now - lastTicks_) * static_cast<float>(clock::period::num) /
         static_cast<float>(clock::period::den);
  }
  lastTicks_ = now;
  return std::clamp(dt, 0.0f, config_.maxFrameTime);
}

void Engine::RunFrame() {
  inFrame_ = true;
  Time::BeginFrame(NextFrameTime());

  RunHooks(FrameStage::PollInput);  // 1
  RunHooks(FrameStage::Messages);   // 2
  dispatcher_.RunPending();
  scenes_->FinishPendingSwitch();     // 3
  world_->RunStarts();                // 4
  RunHooks(FrameStage::InputUpdate);  // 5

  fixedAccumulator_ += Time::DeltaTime();  // 6
  const float step = Time::FixedDeltaTime();
  int steps = 0;
  // With a step of 0.02, a frame of 0.05 runs two steps and carries about 0.01 over. The small
  // tolerance keeps rounding from delaying a step that is due.
  while (fixedAccumulator_ + 1e-7 >= step && steps < config_.maxFixedStepsPerFrame) {
    fixedAccumulator_ -= step;
    ++steps;
    // While this is set, Time::DeltaTime() returns the fixed step length to the code below.
    Time::SetInFixedStep(true);
    world_->RunFixedUpdate();
    RunHooks(FrameStage::Physics);
    Time::SetInFixedStep(false);
  }
  // After reaching the cap, at most one step of backlog is kept, so a long stall is not replayed
  // over the following frames.
  if (steps == config_.maxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double(step));

  world_->RunUpdate();      // 7
  tweens_->Update();        // 8
  routines_->Tick();        // 9
  world_->RunLateUpdate();  // 10
  RunHooks(FrameStage::LateUpdate);
  world_->FlushDestroys();       // 11
  RunHooks(FrameStage::Render);  // 12
  routines_->RunEndOfFrame();    // 13
  RunHooks(FrameStage::EndOfFrame);
  inFrame_ = false;
}

}  // namespace engine
