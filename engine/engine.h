#pragma once
// The engine: owns the world, the routine scheduler, the tweens and the scene manager, and runs
// one frame at a time in a fixed order:
//
//   1. poll raw input (or take the scripted input for this frame)      FrameStage::PollInput
//   2. native-bridge messages and dispatcher actions posted last frame FrameStage::Messages
//   3. finish a pending scene switch (old OnDestroy, new Awake/OnEnable,
//      active-scene-changed event, routines waiting on the load)
//   4. Start for every component that has not started, until none is left
//   5. the action-mapping layer and software-controller feeds          FrameStage::InputUpdate
//   6. fixed steps of 0.02 s: FixedUpdate, then                        FrameStage::Physics
//   7. Update
//   8. tweens, in creation order
//   9. routines waiting on time, frames, predicates or tweens
//  10. LateUpdate                                                      then FrameStage::LateUpdate
//  11. deferred destroys
//  12. render                                                          FrameStage::Render
//  13. end-of-frame routines, first in first out

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/dispatcher.h"

namespace engine {

class World;
class RoutineScheduler;
class TweenManager;
class SceneManager;
class InputSystem;

enum class FrameStage {
  PollInput,
  Messages,
  InputUpdate,
  Physics,
  LateUpdate,
  Render,
  EndOfFrame,
};

struct EngineConfig {
  // Seconds per frame; 0 measures real time (clamped to maxFrameTime).
  float fixedFrameTime = 0;
  float maxFrameTime = 0.1f;
  std::uint32_t seed = 12345u;
  bool headless = false;
  int maxFixedStepsPerFrame = 8;
};

using HookId = std::uint64_t;

// A per-engine subsystem (physics, audio, ...) made on first use by Engine::Service<T>() and
// destroyed with the engine, after the world has run every OnDestroy.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* TryGet() { return current_; }

  void RunFrame();
  void RunFrames(int count) {
    for (int i = 0; i < count && !quitRequested_; ++i) RunFrame();
  }

  // Subsystems (input, physics, rendering, audio, the native bridge) plug into the frame here.
  // Hooks of one stage run in the order of `order`, then of registration.
  HookId AddHook(FrameStage stage, std::function<void()> hook, int order = 0);
  void RemoveHook(HookId id);

  const EngineConfig& config() const { return config_; }
  bool headless() const { return config_.headless; }
  void SetFixedFrameTime(float seconds) { config_.fixedFrameTime = seconds; }
  // Where each frame's time step comes from before the fixed frame time or the clock (a replay's
  // recorded steps); no source, or no value from it, falls back to those.
  void SetFrameTimeSource(std::function<std::optional<float>()> source) { frameTimeSource_ = std::move(source); }

  Dispatcher& dispatcher() { return dispatcher_; }
  World& world() { return *world_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  SceneManager& scenes() { return *scenes_; }
  InputSystem& input() { return *input_; }

  // The engine's one T (constructed as T(Engine&) on first use). TryService never creates.
  template <typename T>
  T& Service() {
    if (T* found = TryService<T>()) return *found;
    auto owned = std::make_unique<T>(*this);
    T& ref = *owned;
    services_.push_back({ServiceKey<T>(), std::move(owned)});
    return ref;
  }
  template <typename T>
  T* TryService() const {
    for (const auto& s : services_)
      if (s.key == ServiceKey<T>()) return static_cast<T*>(s.service.get());
    return nullptr;
  }

  // True while RunFrame runs (a hook, a component, a routine asking).
  bool inFrame() const { return inFrame_; }

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  struct Hook {
    HookId id;
    FrameStage stage;
    int order;
    std::function<void()> fn;
  };
  struct ServiceSlot {
    const void* key;
    std::unique_ptr<EngineService> service;
  };
  template <typename T>
  static const void* ServiceKey() {
    static const char key = 0;
    return &key;
  }
  void RunHooks(FrameStage stage);
  float NextFrameTime();

  static inline Engine* current_ = nullptr;
  EngineConfig config_;
  Dispatcher dispatcher_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<World> world_;
  std::unique_ptr<TweenManager> tweens_;
  std::unique_ptr<SceneManager> scenes_;
  std::unique_ptr<InputSystem> input_;
  std::vector<Hook> hooks_;
  std::vector<std::function<void()>> hookScratch_;
  int runningHooks_ = 0;
  std::vector<ServiceSlot> services_;
  HookId nextHook_ = 0;
  std::function<std::optional<float>()> frameTimeSource_;
  double fixedAccumulator_ = 0;
  std::int64_t lastTicks_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

}  // namespace engine
