/*
 * Runs coroutines as routines that wait for time, frames, predicates, scene loads or each other.
 * Each awaiter only records in the RoutineState what is awaited; the scheduler later checks that
 * record and calls Resume. Tick handles time, frame, predicate and routine waits, while
 * RunEndOfFrame and ResumeLoadWaiters serve the other two. Ended routines are marked by Finish and
 * removed by Compact once no pass is under way, so state pointers stay valid during a pass.
 */
#include "engine/routine/routine.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/component.h"

namespace engine {

// A Routine owns its coroutine frame: the old frame is destroyed and the source is emptied, so no
// frame is destroyed twice.
Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

// Starts the child under the parent's owner, so StopOwner ends both. The child runs at once up to
// its first wait; returning false lets the awaiting coroutine continue without suspending.
bool Routine::await_suspend(Handle awaiting) {
  RoutineScheduler& sched = RoutineScheduler::Get();
  RoutineState* parent = sched.StateOf(awaiting);
  RoutineHandle child = sched.Start(parent ? parent->owner : nullptr, std::move(*this));
  if (!child.IsRunning() || !parent) return false;  // ended synchronously: carry on
  sched.WaitOnRoutine(parent, child.id());
  return true;
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineScheduler::Get().IsRunning(id_); }

void RoutineHandle::await_suspend(Routine::Handle awaiting) const {
  RoutineScheduler& sched = RoutineScheduler::Get();
  sched.WaitOnRoutine(sched.StateOf(awaiting), id_);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineState* s = RoutineScheduler::Get().StateOf(h);
  s->wait = realtime ? RoutineState::Wait::Realtime : RoutineState::Wait::Seconds;
  s->until = (realtime ? Time::UnscaledTime() : Time::TimeSinceStart()) + seconds;
  // Tick wants a later frame as well as the time, so a wait of 0 seconds begun in frame 10 ends in
  // frame 11 at the earliest.
  s->frame = Time::FrameCount();
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineState* s = RoutineScheduler::Get().StateOf(h);
  s->wait = RoutineState::Wait::Frame;
  s->frame = Time::FrameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  RoutineScheduler& sched = RoutineScheduler::Get();
  sched.WaitEndOfFrame(sched.StateOf(h));
}

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState* s = RoutineScheduler::Get().StateOf(h);
  s->wait = RoutineState::Wait::Predicate;
  s->predicate = std::move(predicate);
}

void SceneLoadAwaiter::await_suspend(Routine::Handle h) const {
  RoutineState* s = RoutineScheduler::Get().StateOf(h);
  s->wait = RoutineState::Wait::Load;
  s->load = op;
}

RoutineScheduler::RoutineScheduler() { current_ = this; }

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : routines_)
    if (s->handle) s->handle.destroy();
  if (current_ == this) current_ = nullptr;
}

// Dereferences without a check: a scheduler must exist before any routine is started or awaited.
RoutineScheduler& RoutineScheduler::Get() { return *current_; }

// States are allocated one by one, so the raw pointers in the promise, byId_ and endOfFrame_
// survive growth of routines_.
RoutineState* RoutineScheduler::Create(Component* owner, Routine::Handle h) {
  auto state = std::make_unique<RoutineState>();
  state->id = ++nextId_;
  state->handle = h;
  state->owner = owner;
  state->ownerId = owner ? owner->Id() : ObjectId{};
  h.promise().state = state.get();
  RoutineState* raw = state.get();
  byId_[raw->id] = raw;
  if (owner) {
    OwnerRoutines& mine = liveByOwner_[owner];
    // Drops ids of ended routines once they may outnumber the live ones: with 10 live, the list is
    // cleaned when it reaches 36. This keeps the cost per start low.
    if (mine.ids.size() >= 2 * static_cast<std::size_t>(mine.live) + 16) {
      std::erase_if(mine.ids, [this](std::uint64_t id) {
        auto it = byId_.find(id);
        return it == byId_.end() || it->second->finished;
      });
    }
    ++mine.live;
    mine.ids.push_back(raw->id);
  }
  routines_.push_back(std::move(state));
  return raw;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  RoutineState* s = Create(owner, h);
  // Copied first, so that the state need not be read after the routine has run.
  const std::uint64_t id = s->id;
  Resume(s);
  return RoutineHandle(id);
}

// Runs the routine to its next wait or its end. While running is set, Stop only marks the state,
// since a frame must not be destroyed while it executes; the mark is acted on after the coroutine
// suspends.
void RoutineScheduler::Resume(RoutineState* s) {
  if (s->finished || s->stopped) return;
  // The old wait is cleared before resuming because the body records its next wait during
  // resume().
  s->wait = RoutineState::Wait::None;
  s->predicate = nullptr;
  s->load.reset();
  s->running = true;
  s->handle.resume();
  s->running = false;
  if (s->handle.done()) {
    // An error is logged and goes no further: routines awaiting this one carry on as if it had
    // ended normally.
    if (auto err = s->handle.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        Log::Error(std::string("[Routine] stopped by an error: ") + e.what());
      } catch (...) {
        Log::Error("[Routine] stopped by an unknown error");
      }
    }
    Finish(s);
    ResumeWaitersOf(s->id);
  } else if (s->stopped) {
    Finish(s);
  }
}

void RoutineScheduler::Finish(RoutineState* s) {
  if (s->finished) return;
  // Set before the frame is destroyed, so a destructor in it that stops this routine again finds
  // nothing left to do.
  s->finished = true;
  if (s->owner) {
    auto it = liveByOwner_.find(s->owner);
    // The entry is already gone when StopOwner took it out.
    if (it != liveByOwner_.end() && --it->second.live <= 0) liveByOwner_.erase(it);
  }
  s->predicate = nullptr;
  s->load.reset();
  if (!s->running && s->handle) {
    s->handle.destroy();
    s->handle = {};
  }
  dirty_ = true;
}

void RoutineScheduler::ResumeWaitersOf(std::uint64_t id) {
  // A routine that awaited this one carries on at once, in the same pass (oldest first).
  auto entry = waitersOf_.find(id);
  if (entry == waitersOf_.end()) return;
  // The list is taken out first, since a resumed routine may add entries to waitersOf_.
  std::vector<std::uint64_t> waiters = std::move(entry->second);
  waitersOf_.erase(entry);
  // Ids grow with each creation, so sorting them puts the oldest first.
  std::sort(waiters.begin(), waiters.end());
  for (std::uint64_t waiterId : waiters) {
    auto it = byId_.find(waiterId);
    if (it == byId_.end()) continue;
    RoutineState* w = it->second;
    // Checked for each waiter in turn, as one resumed earlier may have stopped the next.
    if (w->wait == RoutineState::Wait::Routine && w->waitingOn == id && !w->running && !w->finished && !w->stopped)
      Resume(w);
  }
}

// A routine that stops itself still runs on to its next wait.
void RoutineScheduler::Stop(std::uint64_t id) {
  auto it = byId_.find(id);
  if (it == byId_.end()) return;
  RoutineState* s = it->second;
  s->stopped = true;
  if (!s->running) Finish(s);
}

void RoutineScheduler::StopOwner(const Component* owner) {
  if (!owner) return;
  auto entry = liveByOwner_.find(owner);
  if (entry == liveByOwner_.end()) return;
  // Taken out before the loop, because Finish also changes liveByOwner_.
  const std::vector<std::uint64_t> ids = std::move(entry->second.ids);
  liveByOwner_.erase(entry);
  for (std::uint64_t id : ids) {
    auto it = byId_.find(id);
    if (it == byId_.end()) continue;
    RoutineState* s = it->second;
    if (s->finished) continue;
    s->stopped = true;
    if (!s->running) Finish(s);
  }
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->finished && !it->second->stopped;
}

void RoutineScheduler::WaitOnRoutine(RoutineState* s, std::uint64_t id) {
  s->wait = RoutineState::Wait::Routine;
  s->waitingOn = id;
  if (!IsRunning(id)) return;  // already over: the next tick carries on
  std::vector<std::uint64_t>& waiters = waitersOf_[id];
  if (waiters.size() >= 32) {  // a long routine awaited again and again: forget waiters that went
    std::erase_if(waiters, [this, id](std::uint64_t w) {
      auto it = byId_.find(w);
      return it == byId_.end() || it->second->finished || it->second->waitingOn != id;
    });
  }
  waiters.push_back(s->id);
}

void RoutineScheduler::WaitEndOfFrame(RoutineState* s) {
  s->wait = RoutineState::Wait::EndOfFrame;
  endOfFrame_.push_back(s);
}

void RoutineScheduler::Tick() {
  // Holds off Compact, so a nested pass cannot shift routines_ under this loop.
  ++ticking_;
  const std::uint64_t frame = Time::FrameCount();
  const double now = Time::TimeSinceStart();
  const double real = Time::UnscaledTime();
  // Routines started during the pass are appended beyond this count and are first checked in the
  // next one.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 8 < count) __builtin_prefetch(routines_[i + 8].get());
    RoutineState* s = routines_[i].get();
    if (s->finished || s->stopped || s->running) continue;
    bool ready = false;
    switch (s->wait) {
      case RoutineState::Wait::Seconds: ready = s->frame < frame && now >= s->until; break;
      case RoutineState::Wait::Realtime: ready = s->frame < frame && real >= s->until; break;
      case RoutineState::Wait::Frame: ready = s->frame < frame; break;
      case RoutineState::Wait::Predicate: ready = !s->predicate || s->predicate(); break;
      // Also wakes those whose awaited routine was stopped, which ResumeWaitersOf does not do.
      case RoutineState::Wait::Routine: ready = !IsRunning(s->waitingOn); break;
      default: break;
    }
    if (ready) Resume(s);
  }
  --ticking_;
  Compact();
}

void RoutineScheduler::RunEndOfFrame() {
  ++ticking_;
  std::vector<RoutineState*> batch;
  // Swapped out so that a routine awaiting the end of frame again lands in the fresh list and
  // waits for the next call.
  batch.swap(endOfFrame_);
  for (RoutineState* s : batch)
    if (s->wait == RoutineState::Wait::EndOfFrame) Resume(s);
  --ticking_;
  Compact();
}

void RoutineScheduler::ResumeLoadWaiters() {
  ++ticking_;
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->wait != RoutineState::Wait::Load || s->finished || s->stopped) continue;
    // A failed load wakes the routine too, otherwise it would wait forever.
    if (!s->load || s->load->isDone || s->load->failed) Resume(s);
  }
  --ticking_;
  Compact();
}

void RoutineScheduler::Compact() {
  // Only the outermost pass removes states, as the loops further out still hold indexes and
  // pointers into them.
  if (!dirty_ || ticking_ > 0) return;
  // End-of-frame entries of ended routines go first: they point into routines_.
  std::erase_if(endOfFrame_, [](RoutineState* s) { return s->finished; });
  for (auto& s : routines_)
    if (s->finished) {
      byId_.erase(s->id);
      waitersOf_.erase(s->id);  // nobody is woken by a routine that was stopped
    }
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->finished; });
  dirty_ = false;
}

}  // namespace engine
