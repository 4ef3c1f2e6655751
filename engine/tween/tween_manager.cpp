/*
 * Owns the tweens and moves them forward once per Update. Tweens live in reusable slots; order_
 * lists the slots to visit, and a generation number per slot tells old handles from new ones.
 * Update passes the frame time to Advance, which starts a tween after its delay, counts loops,
 * applies the eased value and finishes it; a sequence feeds its children through the same Advance.
 * Callbacks may kill or create tweens at nearly every step, so the code checks alive after firing
 * them, and ended slots are recycled only in Compact, outside the update pass.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/transform.h"
#include "engine/tween/tween_data.h"

namespace engine {

namespace {

bool Infinite(const TweenData& t) { return t.loops < 0; }

// The time a sequence child needs from its first update to its end.
float ChildLength(const TweenData& c) { return c.delay + c.duration * static_cast<float>(std::max(1, c.loops)); }

void Fire(const std::function<void()>& fn) {
  if (fn) fn();
}

// Offsets a shake passes through: each one roughly opposite the last, shrinking when it fades
// out, and the last at zero so the shake ends where it began.
void BuildShake(TweenData& t) {
  // At least two points: one offset and the closing zero. A vibrato of 10 over 0.5 seconds gives 5
  // points, and with fading the four offsets have strengths 1, 0.75, 0.5 and 0.25.
  int n = std::max(2, static_cast<int>(std::lround(static_cast<float>(t.vibrato) * t.duration)));
  t.shakePoints.clear();
  t.shakePoints.reserve(static_cast<std::size_t>(n));
  const float spread = std::clamp(t.randomness, 0.0f, 180.0f);
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < n - 1; ++i) {
    float f = t.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    if (i > 0) angle += 180.0f + Random::Range(-spread, spread);
    float r = angle * kDeg2Rad;
    t.shakePoints.push_back({std::cos(r) * t.shakeStrength.x * f, std::sin(r) * t.shakeStrength.y * f, 0});
  }
  t.shakePoints.push_back({});
}

Vec3 ShakeOffset(const TweenData& t, float e) {
  const std::size_t n = t.shakePoints.size();
  if (n == 0) return {};
  float s = mathf::Clamp01(e) * static_cast<float>(n);
  std::size_t k = std::min(n - 1, static_cast<std::size_t>(s));
  float u = std::min(1.0f, s - static_cast<float>(k));
  Vec3 prev = k == 0 ? Vec3{} : t.shakePoints[k - 1];
  return Vec3::Lerp(prev, t.shakePoints[k], u);
}

}  // namespace

TweenManager::TweenManager() {
  current_ = this;
  // Slot 0 is never used, so index 0 can mean "no tween" in handles, parents and sequence entries.
  slots_.push_back(nullptr);
}

TweenManager::~TweenManager() {
  // A newer manager may have taken over as the current one; it must stay in place.
  if (current_ == this) current_ = nullptr;
}

// Needs a living manager; use TryGet where there may be none.
TweenManager& TweenManager::Get() { return *current_; }

// Takes a freed slot if there is one, otherwise adds one. The slots are held by pointer, so
// references to tween data stay valid when slots_ grows. For a tween that will be speed based,
// duration is its speed.
TweenHandle TweenManager::Create(TweenKind kind, float duration, TweenData*& out) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<TweenData>());
  }
  TweenData& t = *slots_[index];
  t.self = index;
  t.alive = true;
  t.kind = kind;
  t.duration = duration < 0 ? 0 : duration;
  order_.push_back(index);
  ++live_;
  out = &t;
  return TweenHandle(index, t.generation);
}

TweenData* TweenManager::Data(TweenHandle h) const {
  if (h.index_ == 0 || h.index_ >= slots_.size()) return nullptr;
  TweenData* t = slots_[h.index_].get();
  // The generation check turns away a handle whose slot now holds another tween.
  return t->alive && t->generation == h.generation_ ? t : nullptr;
}

TweenHandle TweenManager::HandleOf(std::uint32_t index) const {
  if (index == 0 || index >= slots_.size() || !slots_[index]->alive) return {};
  return TweenHandle(index, slots_[index]->generation);
}

void TweenManager::Update() {
  // A callback that calls Update during the pass gets no second pass.
  if (updating_) return;
  updating_ = true;
  // Tweens made during this pass wait for the next one.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 8 < count) __builtin_prefetch(slots_[order_[i + 8]].get());
    TweenData& t = *slots_[order_[i]];
    // Ended tweens stay listed until Compact, and children are moved by their sequence instead.
    if (!t.alive || t.parent != 0) continue;
    if (t.link && !HandleTable::Resolve(t.link)) {
      Remove(t, false);
      continue;
    }
    if (t.paused) continue;
    // Only the setting of the outermost tween counts: children are fed their sequence's time.
    Advance(t, t.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
  }
  updating_ = false;
  Compact();
}

// Reads the target's current value, works out both ends of the motion and turns a speed into a
// duration. It does so once per tween: rewinding keeps started set, so the ends and the duration
// are kept too.
void TweenManager::Start(TweenData& t) {
  if (t.started || !t.alive) return;
  float current[4] = {};
  int dims = 0;
  switch (t.kind) {
    case TweenKind::Interval:
    case TweenKind::Sequence: break;
    case TweenKind::Float:
      current[0] = t.getFloat ? t.getFloat() : 0.0f;
      dims = 1;
      break;
    case TweenKind::Color: {
      Color c = t.getColor ? t.getColor() : Color{};
      current[0] = c.r, current[1] = c.g, current[2] = c.b, current[3] = c.a;
      dims = 4;
      break;
    }
    case TweenKind::Alpha:
      current[0] = t.getColor ? t.getColor().a : 0.0f;
      dims = 1;
      break;
    case TweenKind::Position:
    case TweenKind::LocalPosition:
    case TweenKind::Scale: {
      Vec3 v = t.kind == TweenKind::Position        ? t.transform->position()
               : t.kind == TweenKind::LocalPosition ? t.transform->localPosition()
                                                    : t.transform->localScale();
      current[0] = v.x, current[1] = v.y, current[2] = v.z;
      dims = 3;
      break;
    }
    case TweenKind::PositionX: current[0] = t.transform->position().x, dims = 1; break;
    case TweenKind::PositionY: current[0] = t.transform->position().y, dims = 1; break;
    case TweenKind::LocalPositionX: current[0] = t.transform->localPosition().x, dims = 1; break;
    case TweenKind::LocalPositionY: current[0] = t.transform->localPosition().y, dims = 1; break;
    case TweenKind::ScaleX: current[0] = t.transform->localScale().x, dims = 1; break;
    case TweenKind::Rotation: current[0] = t.transform->rotation(), dims = 1; break;
    case TweenKind::LocalRotation: current[0] = t.transform->localRotation(), dims = 1; break;
    case TweenKind::Shake: t.shakeOrigin = t.transform->position(); break;
  }
  t.dims = dims;
  // NaN as the z target means no z was asked for. It becomes no offset or the current z, before it
  // can spread into the start and end values.
  if (t.kind == TweenKind::Scale && std::isnan(t.given[2])) t.given[2] = t.relative ? 0 : current[2];
  if (t.hasFixedStart)
    for (int i = 0; i < dims; ++i) current[i] = t.fixedStart[i];
  for (int i = 0; i < dims; ++i) {
    // With a current value of 2 and a relative 3, the tween runs from 2 to 5; with From, from 5 to
    // 2.
    float wanted = t.relative ? current[i] + t.given[i] : t.given[i];
    t.start[i] = t.from ? wanted : current[i];
    t.end[i] = t.from ? current[i] : wanted;
  }
  const bool rotation = t.kind == TweenKind::Rotation || t.kind == TweenKind::LocalRotation;
  // Moves the end to within the shortest turn from the start: from 350 to 10 it becomes 370, so
  // the object turns 20 degrees forward and not 340 back. A relative turn keeps its full size and
  // may go round several times.
  if (rotation && !t.relative) t.end[0] = t.start[0] + mathf::DeltaAngle(t.start[0], t.end[0]);

  // The distance is the straight line over all the values in use: from (0, 0, 0) to (3, 4, 0) at
  // speed 2 is 5 / 2 = 2.5 seconds.
  if (t.speedBased && t.kind != TweenKind::Sequence) {
    const float speed = t.duration;
    float distance = 0;
    for (int i = 0; i < dims; ++i) distance += (t.end[i] - t.start[i]) * (t.end[i] - t.start[i]);
    distance = std::sqrt(distance);
    if (speed > 0) {
      t.duration = distance / speed;
    } else {
      Log::Warning("[Tween] A speed-based tween needs a speed above 0; it ends at once.");
      t.duration = 0;
    }
  }
  // Has to come after the speed step, because the number of points depends on the final duration.
  if (t.kind == TweenKind::Shake) BuildShake(t);
  // Set before the callback, so completing the tween from inside onStart doesn't start it again.
  t.started = true;
  Fire(t.onStart);
}

void TweenManager::Apply(TweenData& t, float fraction) {
  const float e = Evaluate(t.ease, fraction);
  // e may lie outside [0, 1] for Back and Elastic curves, so the value can pass either end.
  auto at = [&](int i) { return t.start[i] + (t.end[i] - t.start[i]) * e; };
  Transform* tr = t.transform;
  switch (t.kind) {
    case TweenKind::Interval:
    case TweenKind::Sequence: break;
    case TweenKind::Float:
      if (t.setFloat) t.setFloat(at(0));
      break;
    case TweenKind::Color:
      if (t.setColor) t.setColor(Color(at(0), at(1), at(2), at(3)));
      break;
    case TweenKind::Alpha:
      // Reads the colour afresh each time, so changes made to the other channels during a fade
      // survive.
      if (t.setColor && t.getColor) t.setColor(t.getColor().WithAlpha(at(0)));
      break;
    case TweenKind::Position: tr->SetPosition({at(0), at(1), at(2)}); break;
    case TweenKind::LocalPosition: tr->SetLocalPosition({at(0), at(1), at(2)}); break;
    case TweenKind::Scale: tr->SetLocalScale({at(0), at(1), at(2)}); break;
    // The single-axis kinds read the current vector and replace one part, so an X and a Y tween
    // can run on the same transform together.
    case TweenKind::PositionX: {
      Vec3 p = tr->position();
      p.x = at(0);
      tr->SetPosition(p);
      break;
    }
    case TweenKind::PositionY: {
      Vec3 p = tr->position();
      p.y = at(0);
      tr->SetPosition(p);
      break;
    }
    case TweenKind::LocalPositionX: {
      Vec3 p = tr->localPosition();
      p.x = at(0);
      tr->SetLocalPosition(p);
      break;
    }
    case TweenKind::LocalPositionY: {
      Vec3 p = tr->localPosition();
      p.y = at(0);
      tr->SetLocalPosition(p);
      break;
    }
    case TweenKind::ScaleX: {
      Vec3 s = tr->localScale();
      s.x = at(0);
      tr->SetLocalScale(s);
      break;
    }
    case TweenKind::Rotation: tr->SetRotation(at(0)); break;
    case TweenKind::LocalRotation: tr->SetLocalRotation(at(0)); break;
    case TweenKind::Shake: tr->SetPosition(t.shakeOrigin + ShakeOffset(t, e)); break;
  }
}

void TweenManager::Advance(TweenData& t, float dt) {
  if (!t.alive || t.parked) return;
  if (!t.started) {
    if (t.delayElapsed < t.delay) {
      t.delayElapsed += dt;
      if (t.delayElapsed < t.delay) return;
      // Time beyond the delay goes to the tween: a delay of 0.5 reached at 0.55 leaves 0.05 to
      // play in this update.
      dt = t.delayElapsed - t.delay;
    }
    Start(t);
    if (!t.alive) return;
  }

  if (t.kind == TweenKind::Sequence) {
    t.position += dt;
    for (;;) {
      const bool boundary = t.duration <= 0 || t.position >= t.duration;
      // At a loop's end the children are first fed exactly up to the duration, so they reach their
      // ends before being rewound. With a duration of 2 and a position of 2.2 they get 2, are
      // rewound, and then get the remaining 0.2.
      AdvanceSequence(t, boundary ? t.duration : t.position);
      if (!t.alive) return;
      if (!boundary) {
        Fire(t.onUpdate);
        return;
      }
      if (!Infinite(t) && t.completedLoops + 1 >= t.loops) {
        t.position = t.duration;
        Fire(t.onUpdate);
        if (!t.alive) return;
        Finish(t);
        return;
      }
      ++t.completedLoops;
      Fire(t.onStepComplete);
      if (!t.alive) return;
      RewindChildren(t);
      // An empty loop uses up no time, so without this return an endless sequence would never
      // leave the for loop.
      if (t.duration <= 0) {
        t.position = 0;
        return;
      }
      t.position -= t.duration;
    }
  }

  t.position += dt;
  int steps = 0;
  bool finished = false;
  // Takes off whole loops, so a long frame may pass several: with a duration of 1, five loops and
  // a position of 2.5, two loops are counted and 0.5 remains. On the last loop the position stops
  // at the duration.
  while (t.duration <= 0 || t.position >= t.duration) {
    if (!Infinite(t) && t.completedLoops + 1 >= t.loops) {
      finished = true;
      t.position = t.duration;
      break;
    }
    ++steps;
    ++t.completedLoops;
    // Moves both ends on by one loop's distance: 0 to 10 becomes 10 to 20.
    if (t.loopType == LoopType::Incremental) {
      for (int i = 0; i < t.dims; ++i) {
        float d = t.end[i] - t.start[i];
        t.start[i] += d;
        t.end[i] += d;
      }
    }
    // A loop without length is counted once per update; taking 0 off the position would repeat
    // forever.
    if (t.duration <= 0) {
      t.position = t.duration;
      break;
    }
    t.position -= t.duration;
  }
  float fraction = t.duration > 0 ? t.position / t.duration : 1.0f;
  // With two Yoyo loops the tween finishes with one completed loop, so fraction 1 turns into 0 and
  // it ends on its start value.
  if (t.loopType == LoopType::Yoyo && t.completedLoops % 2 == 1) fraction = 1 - fraction;
  Apply(t, fraction);
  Fire(t.onUpdate);
  // Fired after the value has been applied, and stopped if one of them kills the tween. The last
  // loop's step is fired by Finish.
  for (int i = 0; i < steps && t.alive; ++i) Fire(t.onStepComplete);
  if (finished && t.alive) Finish(t);
}

// Feeds the children of a sequence up to `to` seconds into its current loop.
void TweenManager::AdvanceSequence(TweenData& seq, float to) {
  // Entries are handled in the order they were added, not by their time. The loop uses an index
  // because a callback may add entries and move the vector's storage, after which e must not be
  // used.
  for (std::size_t i = 0; i < seq.entries.size(); ++i) {
    if (!seq.alive) return;
    SequenceEntry& e = seq.entries[i];
    if (e.done) continue;
    const float local = to - e.at;
    if (local < 0) continue;
    if (e.child == 0) {
      e.done = true;
      if (e.callback) {
        auto fn = e.callback;  // a callback may add entries to this sequence
        fn();
      }
      continue;
    }
    TweenData& c = *slots_[e.child];
    if (!c.alive) {
      e.done = true;
      continue;
    }
    if (c.link && !HandleTable::Resolve(c.link)) {
      Remove(c, false);
      e.done = true;
      continue;
    }
    const float length = ChildLength(c);
    const float target = std::min(local, length);
    // Feeds only what the child hasn't had yet. For a child at 1 with length 0.5, reaching 1.3
    // feeds 0.3 and reaching 1.7 feeds the last 0.2.
    const float step = std::max(0.0f, target - e.played);
    e.played = target;
    Advance(c, step);
    // Rounding must not leave a child short of its end once the sequence is past it.
    if (c.alive && !c.parked && local >= length) Kill(c, true);
    if (!c.alive || c.parked) seq.entries[i].done = true;
  }
}

void TweenManager::RewindChildren(TweenData& seq) {
  // Goes backwards so that, when several children drive the same value, the one added first writes
  // its start value last and that value stays.
  for (std::size_t i = seq.entries.size(); i-- > 0;) {
    SequenceEntry& e = seq.entries[i];
    e.done = false;
    e.played = 0;
    if (e.child == 0) continue;
    TweenData& c = *slots_[e.child];
    if (!c.alive) {
      e.done = true;
      continue;
    }
    c.parked = false;
    c.completedLoops = 0;
    c.position = 0;
    c.delayElapsed = 0;
    if (c.kind == TweenKind::Sequence) RewindChildren(c);
    // A child that never started has no start value yet, so its target is left alone.
    if (c.started) Apply(c, 0);
  }
}

void TweenManager::Finish(TweenData& t) {
  // While this is set, Kill with complete skips the completion part, so a callback completing the
  // same tween can't run these events twice.
  t.completing = true;
  ++t.completedLoops;
  Fire(t.onStepComplete);
  if (t.alive) Fire(t.onComplete);
  t.completing = false;
  if (!t.alive) return;
  if (t.parent != 0) {
    // A parked child stays alive and ignores Advance until it is rewound or its sequence is
    // removed.
    t.parked = true;  // its sequence may play it again
    return;
  }
  Remove(t, true);
}

void TweenManager::Kill(TweenData& t, bool complete) {
  if (!t.alive) return;
  if (t.link && !HandleTable::Resolve(t.link)) {
    Remove(t, false);  // its target is gone: quietly, and never touch it again
    return;
  }
  if (complete && !t.completing) {
    // The end value is known only after the start, so a tween still waiting for its delay is
    // started here and runs onStart.
    Start(t);
    if (!t.alive) return;
    if (!t.parked) {
      // Jumps to the final loop, so that the Yoyo check below picks the right end: with two loops
      // this is loop 1, an odd one, which ends at fraction 0. An endless tween goes to the end of
      // its current loop.
      if (!Infinite(t)) t.completedLoops = std::max(t.completedLoops, t.loops - 1);
      t.position = t.duration;
      if (t.kind == TweenKind::Sequence) {
        AdvanceSequence(t, t.duration);
      } else {
        float fraction = t.loopType == LoopType::Yoyo && t.completedLoops % 2 == 1 ? 0.0f : 1.0f;
        Apply(t, fraction);
      }
      if (!t.alive) return;
      Fire(t.onUpdate);
      if (!t.alive) return;
      Finish(t);
      // A sequence's child is only parked by Finish and must not be removed here; any other tween
      // has already been removed by it.
      if (!t.alive || t.parent != 0) return;
    }
  }
  Remove(t, true);
}

void TweenManager::Remove(TweenData& t, bool runKill) {
  if (!t.alive) return;
  // Cleared before anything else, so a kill callback that reaches this tween again finds it ended
  // and onKill runs once. The children go first, so their onKill runs before the sequence's.
  t.alive = false;
  ++t.generation;  // every handle to it goes inert now
  --live_;
  for (std::size_t i = 0; i < t.entries.size(); ++i) {  // a kill callback may add entries
    const std::uint32_t child = t.entries[i].child;
    if (child != 0 && slots_[child]->alive) Remove(*slots_[child], runKill);
  }
  if (runKill) Fire(t.onKill);
  // The slot itself is recycled at the next compaction, never while a callback may run.
  released_.push_back(t.self);
}

void TweenManager::Compact() {
  if (updating_ || released_.empty()) return;
  // The list has to be cleaned before the slots are released; otherwise a reused slot could be in
  // order_ twice and be updated twice per frame. Adopted children leave the list here too.
  std::erase_if(order_, [this](std::uint32_t i) {
    const TweenData& t = *slots_[i];
    return !t.alive || t.parent != 0;
  });
  std::vector<std::uint32_t> released;
  // Works on a local list, because releasing a tween destroys its callbacks, and objects they hold
  // may remove other tweens as they go. Those are added to released_ and wait for the next
  // compaction.
  released.swap(released_);
  for (std::uint32_t i : released) Release(i);
  released.clear();
  if (released_.empty()) released_.swap(released);  // keep the capacity
}

// Resets every field but keeps the generation, since going back to 1 could make an old handle
// valid again. The two vectors are moved out and back to keep their memory for the next tween.
void TweenManager::Release(std::uint32_t index) {
  TweenData& t = *slots_[index];
  const std::uint32_t generation = t.generation;
  std::vector<Vec3> points = std::move(t.shakePoints);
  std::vector<SequenceEntry> entries = std::move(t.entries);
  points.clear();
  entries.clear();
  t = TweenData{};
  t.generation = generation;
  t.self = index;
  t.shakePoints = std::move(points);
  t.entries = std::move(entries);
  free_.push_back(index);
}

// Leaves paused as it was. A tween that hasn't started only has its counters reset, as it has no
// start value to apply.
void TweenManager::Rewind(TweenData& t) {
  if (!t.alive) return;
  if (t.link && !HandleTable::Resolve(t.link)) return;  // dropped at the next update
  t.completedLoops = 0;
  t.position = 0;
  t.delayElapsed = 0;
  t.parked = false;
  if (t.kind == TweenKind::Sequence) RewindChildren(t);
  else if (t.started) Apply(t, 0);
}

void TweenManager::SetStart(TweenData& t, const float* values, int count, bool colour) {
  // A fade takes a colour's alpha.
  if (colour && t.kind == TweenKind::Alpha) values += 3, count = 1;
  count = std::min(count, 4);
  // Before the start the values are kept aside, and Start uses them in place of the target's own.
  // Afterwards they replace the start directly, and the end stays.
  if (!t.started) {
    for (int i = 0; i < count; ++i) t.fixedStart[i] = values[i];
    t.hasFixedStart = true;
    return;
  }
  for (int i = 0; i < std::min(count, t.dims); ++i) t.start[i] = values[i];
}

bool TweenManager::Matches(const TweenData& t, const TweenFilter& f) const {
  // Children never match, so filters act on whole sequences and not on their parts.
  if (!t.alive || t.parent != 0) return false;
  switch (f.by) {
    case TweenFilter::By::All: return true;
    case TweenFilter::By::IntId: return t.hasIntId && t.intId == f.intId;
    // Tweens without a string id or tag are left out, even when the filter's text is empty.
    case TweenFilter::By::StringId: return !t.stringId.empty() && t.stringId == f.text;
    case TweenFilter::By::Tag: return !t.tag.empty() && t.tag == f.text;
    case TweenFilter::By::Target: return t.target != nullptr && (t.target == f.target || t.target == f.alsoTarget);
  }
  return false;
}

// Returns how many tweens matched. Removing one only marks it, so order_ keeps its entries in
// place during the loop.
int TweenManager::Kill(const TweenFilter& filter, bool complete) {
  int n = 0;
  const std::size_t count = order_.size();  // tweens made by kill callbacks are spared
  for (std::size_t i = 0; i < count; ++i) {
    TweenData& t = *slots_[order_[i]];
    if (!Matches(t, filter)) continue;
    Kill(t, complete);
    ++n;
  }
  return n;
}

// Counts only tweens whose state changes; those already paused are left out.
int TweenManager::Pause(const TweenFilter& filter) {
  int n = 0;
  for (std::uint32_t i : order_) {
    TweenData& t = *slots_[i];
    if (Matches(t, filter) && !t.paused) t.paused = true, ++n;
  }
  return n;
}

int TweenManager::Play(const TweenFilter& filter) {
  int n = 0;
  for (std::uint32_t i : order_) {
    TweenData& t = *slots_[i];
    if (Matches(t, filter) && t.paused) t.paused = false, ++n;
  }
  return n;
}

int TweenManager::Count(const TweenFilter& filter, bool playingOnly) const {
  int n = 0;
  for (std::uint32_t i : order_) {
    const TweenData& t = *slots_[i];
    if (Matches(t, filter) && (!playingOnly || !t.paused)) ++n;
  }
  return n;
}

// Makes a tween a child of seq, or returns false and leaves it as it was. It must not have
// started, because its start value is to be read when the sequence reaches it, and it must have an
// end, because the sequence adds up lengths.
bool TweenManager::Adopt(TweenData& seq, TweenHandle child) {
  TweenData* c = Data(child);
  if (!c) {
    Log::Warning("[Sequence] Tried to add a tween that has already ended.");
    return false;
  }
  if (c == &seq || c->parent != 0) {
    Log::Warning("[Sequence] A tween can belong to one sequence only.");
    return false;
  }
  if (c->started) {
    Log::Warning("[Sequence] Tried to add a tween that has already started.");
    return false;
  }
  if (Infinite(*c)) {
    Log::Warning("[Sequence] A tween inside a sequence cannot loop forever; it plays once.");
    c->loops = 1;
  }
  if (c->speedBased) {
    Log::Warning("[Sequence] A tween inside a sequence cannot be speed based; its speed is taken as its duration.");
    c->speedBased = false;
  }
  // From here on Update skips the tween and only the sequence moves it. The pause flag is cleared
  // because the sequence's own flag now decides.
  c->parent = seq.self;
  c->paused = false;
  return true;
}

}  // namespace engine
