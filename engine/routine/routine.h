#pragma once
// Routines: C++20 coroutines owned by a component, for timed behaviour.
//
//   Routine Door::Open() {
//     co_await WaitForSeconds(0.5f);
//     co_await tween;                 // a tween finishing (or being killed)
//     co_await EndOfFrame();
//     co_await WaitUntil([this] { return ready; });
//   }
//   StartRoutine(Open());
//
// A routine runs synchronously up to its first wait. It is stopped (its frame destroyed, locals
// released) when its owner's object is destroyed or deactivated, or by StopRoutine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/object/handle.h"
#include "engine/scene/scene_load_operation.h"

namespace engine {

class Component;
struct RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  ~Routine();

  // Awaiting a routine starts it (with the awaiting routine's owner) and waits for its end.
  bool await_ready() const noexcept { return !h_; }
  bool await_suspend(Handle awaiting);
  void await_resume() const noexcept {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : h_(h) {}
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  Handle h_;
};

// A weak handle to a started routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::uint64_t id) : id_(id) {}
  bool IsRunning() const;
  std::uint64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

  // co_await handle: waits until that routine has ended (finished or stopped).
  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Handle awaiting) const;
  void await_resume() const noexcept {}

 private:
  std::uint64_t id_ = 0;
};

// Waits the given seconds of scaled game time (or real time); resumes no earlier than the next frame.
struct WaitForSeconds {
  float seconds;
  bool realtime = false;
  explicit WaitForSeconds(float s, bool real = false) : seconds(s), realtime(real) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitForSeconds WaitForSecondsRealtime(float s) { return WaitForSeconds(s, true); }

// Resumes in the next frame, after Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after rendering; first in, first out. Waiting for it again
// from an end-of-frame resume waits for the end of the next frame.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Resumes once the predicate holds (checked once per frame after tweens, and at once).
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return !predicate || predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
inline WaitUntil WaitWhile(std::function<bool()> p) {
  return WaitUntil([p = std::move(p)] { return !p(); });
}

// A handle that some other code completes; any number of routines may wait on it.
class WaitHandle {
 public:
  WaitHandle() : done_(std::make_shared<bool>(false)) {}
  void Complete() { *done_ = true; }
  bool IsDone() const { return *done_; }
  WaitUntil operator co_await() const {
    auto done = done_;
    return WaitUntil([done] { return *done; });
  }

 private:
  std::shared_ptr<bool> done_;
};

// co_await a scene load: resumes right after the new scene is awake, before its Starts.
struct SceneLoadAwaiter {
  SceneLoadHandle op;
  bool await_ready() const noexcept { return !op || op->isDone || op->failed; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline SceneLoadAwaiter operator co_await(SceneLoadHandle op) { return {std::move(op)}; }

struct RoutineState {
  enum class Wait { None, Seconds, Realtime, Frame, EndOfFrame, Predicate, Routine, Load };
  std::uint64_t id = 0;
  Routine::Handle handle;
  Component* owner = nullptr;
  ObjectId ownerId{};
  Wait wait = Wait::None;
  double until = 0;
  std::uint64_t frame = 0;
  std::function<bool()> predicate;
  std::uint64_t waitingOn = 0;
  SceneLoadHandle load;
  bool running = false;
  bool stopped = false;
  bool finished = false;
};

class RoutineScheduler {
 public:
  RoutineScheduler();
  ~RoutineScheduler();
  static RoutineScheduler& Get();
  static RoutineScheduler* TryGet() { return current_; }

  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(std::uint64_t id);
  void StopOwner(const Component* owner);
  bool IsRunning(std::uint64_t id) const;
  std::size_t Count() const { return byId_.size(); }

  // Frame passes.
  void Tick();               // time, frame, predicate and routine waits
  void RunEndOfFrame();      // end-of-frame waits, first in first out
  void ResumeLoadWaiters();  // routines waiting on finished (or failed) scene loads

  // Used by the awaiters.
  RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
  void WaitEndOfFrame(RoutineState* s);
  void WaitOnRoutine(RoutineState* s, std::uint64_t id);

 private:
  RoutineState* Create(Component* owner, Routine::Handle h);
  void Resume(RoutineState* s);
  void Finish(RoutineState* s);
  void ResumeWaitersOf(std::uint64_t id);
  void Compact();

  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::unordered_map<std::uint64_t, RoutineState*> byId_;
  // Ids of the unfinished routines per owner, oldest first: stopping an owner without routines
  // costs nothing, and one with routines does not look through everybody else's.
  struct OwnerRoutines {
    int live = 0;
    std::vector<std::uint64_t> ids;  // may still hold some that ended
  };
  std::unordered_map<const Component*, OwnerRoutines> liveByOwner_;
  std::vector<RoutineState*> endOfFrame_;
  // Who awaits whom (routine id to the ids awaiting it), so that a routine's end wakes its
  // waiters without a look through every routine.
  std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> waitersOf_;
  std::uint64_t nextId_ = 0;
  bool dirty_ = false;
  int ticking_ = 0;
  static inline RoutineScheduler* current_ = nullptr;
};

}  // namespace engine
