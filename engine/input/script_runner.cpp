/*
 * Plays a parsed script by feeding its steps to the input system from a hook in the frame's input
 * stage. A tick first sends the releases owed from the tick before, then runs steps until one has
 * to wait, fails or ends the frame. A step that spans frames stays current and keeps its start
 * frame, start time and phase in members that are reset when the next step begins. For recordings
 * it also replays raw input, hands checkpoints to a callback and keeps the first difference.
 */
#include "engine/input/script_runner.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {

// Shared by the runners that have no converter of their own; empty until one is set.
ScriptRunner::WorldToScreen& DefaultWorldToScreen() {
  static ScriptRunner::WorldToScreen convert;
  return convert;
}

std::string Describe(const ScriptDuration& d) {
  std::ostringstream out;
  out << d.amount << (d.frames ? " frames" : " s");
  return out.str();
}

}  // namespace

void ScriptRunner::SetDefaultWorldToScreen(WorldToScreen convert) { DefaultWorldToScreen() = std::move(convert); }

namespace {
ScriptRunner::ObjectToScreen& DefaultObjectToScreen() {
  static ScriptRunner::ObjectToScreen convert;
  return convert;
}
}  // namespace

void ScriptRunner::SetDefaultObjectToScreen(ObjectToScreen convert) { DefaultObjectToScreen() = std::move(convert); }

ScriptRunner::ScriptRunner(Engine& engine, Script script)
    : engine_(engine), input_(engine.input()), script_(std::move(script)) {
  // The hook holds a pointer to this runner, so the object must stay where it is until the
  // destructor takes the hook off.
  hook_ = engine_.AddHook(
      FrameStage::PollInput, [this] { Tick(); }, InputSystem::kScriptOrder);
}

ScriptRunner::~ScriptRunner() { engine_.RemoveHook(hook_); }

// Looks ahead to the FrameEnd that closes the current frame, whose value is that frame's time
// step, without moving the script on. A script with no FrameEnd left gives nothing.
std::optional<float> ScriptRunner::PendingFrameTime() const {
  for (std::size_t k = index_; k < script_.steps.size(); ++k)
    if (script_.steps[k].kind == ScriptStepKind::FrameEnd) return script_.steps[k].value;
  return std::nullopt;
}

void ScriptRunner::Compare(long long frame, int line, const std::string& recorded) {
  // Without a callback a checkpoint counts neither as matched nor as a divergence.
  if (!checkpoint_) return;
  const std::string differs = checkpoint_(recorded);
  if (differs.empty()) {
    ++checkpointsMatched_;
    return;
  }
  if (!divergence_.empty()) return;  // the first one tells where it left the recording
  divergence_ = "after frame " + std::to_string(frame) + " (" +
                (line ? script_.name + ":" + std::to_string(line) : std::string("its closing checkpoint")) +
                "): " + differs;
  Log::Warning("[Replay] the game left the recording " + divergence_);
}

// The closing checkpoint is kept in the recording's info and not among the steps, so it has no
// line; 0 makes the message say so.
void ScriptRunner::CheckFinal(long long frame, const std::string& recorded) { Compare(frame, 0, recorded); }

int ScriptRunner::CurrentLine() const {
  // A failed step stays current; a finished script has none.
  return index_ < script_.steps.size() ? script_.steps[index_].line : 0;
}

bool ScriptRunner::Elapsed(const ScriptDuration& d) const {
  // Counted from the step's first run: a wait of 2 frames begun on frame 10 is over on frame 12,
  // and a wait of 0 at once.
  if (d.frames) return static_cast<double>(Time::FrameCount() - stepFrame_) >= d.amount;
  // The small slack keeps rounding in the summed frame times from costing one more frame.
  return Time::UnscaledTime() - stepTime_ >= d.amount - 1e-9;
}

// Only notes and logs the failure; the step must also return Result::Fail for Tick to stop.
void ScriptRunner::Fail(const ScriptStep& step, const std::string& why) {
  failure_ = script_.name + ":" + std::to_string(step.line) + ": '" + step.text + "': " + why;
  Log::Error("[Script] " + failure_);
}

// An object path goes before the world flag. No value means the point has no place on the screen
// now, and the steps turn that into a failure.
std::optional<Vec2> ScriptRunner::ToScreen(const ScriptStep& step, Vec2 p) {
  if (!step.object.empty()) return DefaultObjectToScreen() ? DefaultObjectToScreen()(step.object) : std::nullopt;
  if (!step.world) return p;
  const WorldToScreen& convert = worldToScreen_ ? worldToScreen_ : DefaultWorldToScreen();
  if (!convert) return std::nullopt;
  return convert(p);
}

void ScriptRunner::Tick() {
  if (finished_) return;
  // The list is emptied before the steps run, so a press made in this tick is queued for the next
  // one and stays down for a frame.
  auto releases = std::move(releases_);
  releases_.clear();
  for (auto& r : releases) r();
  while (index_ < script_.steps.size()) {
    const ScriptStep& step = script_.steps[index_];
    // Done once per step, since a waiting step comes through here on each tick and must keep its
    // start.
    if (!stepStarted_) {
      stepStarted_ = true;
      stepPhase_ = 0;
      stepFrame_ = Time::FrameCount();
      stepTime_ = Time::UnscaledTime();
      Log::Debug("[Script] line " + std::to_string(step.line) + ": " + step.text);
    }
    Result r = Run(step);
    if (r == Result::Again) return;
    if (r == Result::Fail) {
      finished_ = true;
      return;
    }
    ++index_;
    stepStarted_ = false;
    // A recording ends with its last frame, not a frame after it.
    if (step.kind == ScriptStepKind::FrameEnd && index_ == script_.steps.size()) finished_ = true;
    // The step is done but the frame is not shared with the next one. A script that ends in a
    // press therefore finishes one tick later, after its release is sent.
    if (r == Result::NextFrame) return;
  }
  finished_ = true;
}

// Next lets the following step run in the same tick, so several inputs can fall into one frame;
// Again keeps this step for the next tick.
ScriptRunner::Result ScriptRunner::Run(const ScriptStep& s) {
  using K = ScriptStepKind;
  switch (s.kind) {
    case K::WaitFrames:
    case K::WaitSeconds: return Elapsed(s.duration) ? Result::Next : Result::Again;

    case K::WaitUntil:
      // Asked before the timeout is looked at, so a condition that comes true on the last frame
      // still passes.
      if (s.predicate && s.predicate()) return Result::Next;
      if (Elapsed(s.timeout)) {
        Fail(s, "timed out after " + Describe(s.timeout));
        return Result::Fail;
      }
      return Result::Again;

    case K::Press:
      input_.InjectAction(s.name, true);
      releases_.push_back([this, name = s.name] { input_.InjectAction(name, false); });
      return Result::NextFrame;
    case K::KeyPress:
      input_.InjectKey(s.key, true);
      releases_.push_back([this, key = s.key] { input_.InjectKey(key, false); });
      return Result::NextFrame;

    case K::Hold:
    case K::KeyHold: {
      auto set = [&](bool down) {
        if (s.kind == K::Hold) input_.InjectAction(s.name, down);
        else input_.InjectKey(s.key, down);
      };
      // The input goes down once, in phase 0. Without a duration the step is over and the input
      // stays down for a later release; with one, the steps after it wait until the time is up.
      if (stepPhase_ == 0) {
        set(true);
        stepPhase_ = 1;
        if (!s.hasDuration) return Result::Next;
      }
      if (!Elapsed(s.duration)) return Result::Again;
      set(false);
      return Result::Next;
    }
    case K::Release: input_.InjectAction(s.name, false); return Result::Next;
    case K::KeyRelease: input_.InjectKey(s.key, false); return Result::Next;

    case K::Axis:
      if (stepPhase_ == 0) {
        input_.InjectAxis(s.name, s.value);
        stepPhase_ = 1;
        if (!s.hasDuration) return Result::Next;
      }
      if (!Elapsed(s.duration)) return Result::Again;
      input_.InjectAxis(s.name, 0);
      return Result::Next;

    case K::PointerMove:
    case K::Click:
    case K::Tap:
    case K::TouchDown:
    case K::TouchMove: {
      // Worked out when the step runs, so a camera or object that has moved since the script was
      // read is taken into account.
      auto p = ToScreen(s, s.a);
      if (!p) {
        Fail(s, s.object.empty() ? "world coordinates need a camera" : "no object '" + s.object + "' on the screen");
        return Result::Fail;
      }
      if (s.kind == K::PointerMove) {
        input_.InjectMouseMove(*p);
        return Result::Next;
      }
      if (s.kind == K::Click) {
        // The move goes first so that the button goes down at the new place.
        input_.InjectMouseMove(*p);
        input_.InjectMouseButton(MouseButton::Left, true);
        releases_.push_back([this] { input_.InjectMouseButton(MouseButton::Left, false); });
        return Result::NextFrame;
      }
      if (s.kind == K::Tap) {
        // The loop skips ids this script's own touch steps hold, so a tap cannot lift one of those
        // fingers.
        int id = input_.pointers().FreeFingerId();
        while (touches_.contains(id)) ++id;
        input_.InjectTouch(id, *p, true);
        releases_.push_back([this, id, at = *p] { input_.InjectTouch(id, at, false); });
        return Result::NextFrame;
      }
      // Remembered so that a later "touch up" without a point knows where to lift the finger.
      touches_[s.pointer] = *p;
      if (s.kind == K::TouchDown) input_.InjectTouch(s.pointer, *p, true);
      else input_.InjectTouchMove(s.pointer, *p);
      return Result::Next;
    }
    case K::TouchUp: {
      auto it = touches_.find(s.pointer);
      // With a point given, the finger need not be one this script put down; without one, its last
      // place is needed.
      if (s.hasPoint) {
        auto p = ToScreen(s, s.a);
        if (!p) {
          Fail(s, "world coordinates need a camera");
          return Result::Fail;
        }
        input_.InjectTouch(s.pointer, *p, false);
        if (it != touches_.end()) touches_.erase(it);
        return Result::Next;
      }
      if (it == touches_.end()) {
        Fail(s, "finger " + std::to_string(s.pointer) + " is not down");
        return Result::Fail;
      }
      input_.InjectTouch(s.pointer, it->second, false);
      touches_.erase(it);
      return Result::Next;
    }

    case K::Drag: {
      if (stepPhase_ == 0) {
        auto a = ToScreen(s, s.a), b = ToScreen(s, s.b);
        if (!a || !b) {
          Fail(s, "world coordinates need a camera");
          return Result::Fail;
        }
        // Both ends are fixed at the start, so the drag keeps its line on the screen when the
        // camera moves during it.
        dragFrom_ = *a;
        dragTo_ = *b;
        if (s.touch) {
          dragPointer_ = input_.pointers().FreeFingerId();
          while (touches_.contains(dragPointer_)) ++dragPointer_;
          input_.InjectTouch(dragPointer_, dragFrom_, true);
        } else {
          dragPointer_ = kMousePointerId;
          input_.InjectMouseMove(dragFrom_);
          input_.InjectMouseButton(MouseButton::Left, true);
        }
        stepPhase_ = 1;
        // Ends the tick after the press, so movement starts on a later one.
        return Result::Again;
      }
      double t = 1;
      if (s.duration.amount > 0) {
        double done =
            s.duration.frames ? static_cast<double>(Time::FrameCount() - stepFrame_) : Time::UnscaledTime() - stepTime_;
        // After 4 frames of a 10-frame drag from x 0 to x 100, t is 0.4 and the pointer is at 40.
        // The cap makes a late frame land exactly on the end point.
        t = std::min(1.0, done / s.duration.amount);
      }
      Vec2 at = Vec2::Lerp(dragFrom_, dragTo_, static_cast<float>(t));
      input_.InjectTouchMove(dragPointer_, at);
      if (t < 1) return Result::Again;
      // The lift waits for the next tick, so the pointer spends a frame at the end point while
      // still down.
      releases_.push_back([this, id = dragPointer_, at] {
        if (id == kMousePointerId) input_.InjectMouseButton(MouseButton::Left, false);
        else input_.InjectTouch(id, at, false);
      });
      return Result::NextFrame;
    }

    case K::FrameTime: engine_.SetFixedFrameTime(s.value); return Result::Next;
    case K::Raw: input_.Apply(s.raw); return Result::Next;
    case K::Screen:
      if (screen_) screen_(static_cast<int>(s.a.x), static_cast<int>(s.a.y));
      return Result::Next;
    case K::Checkpoint: Compare(s.frame, s.line, s.name); return Result::Next;
    // Ends the tick, so the inputs recorded for the next frame are not applied in this one.
    case K::FrameEnd: framesReplayed_ = s.frame; return Result::NextFrame;

    case K::Screenshot: {
      // Unlike a checkpoint or screen size, which pass without a callback, a screenshot that
      // cannot be taken stops the script.
      if (!screenshot_) {
        Fail(s, "no screenshots in this run (they need a renderer)");
        return Result::Fail;
      }
      std::string why;
      if (!screenshot_(s.name, &why)) {
        Fail(s, "cannot write the screenshot: " + why);
        return Result::Fail;
      }
      Log::Info("[Script] screenshot " + s.name);
      return Result::Next;
    }
    case K::Log: Log::Info("[Script] " + s.name); return Result::Next;
  }
  // The cases above return for the kinds in the enum, so this serves only a value outside it.
  return Result::Next;
}

}  // namespace engine
