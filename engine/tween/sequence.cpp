/*
 * Builds a sequence by filling in the entries and the length of one tween of the Sequence kind,
 * which the TweenManager later plays. Tweens go through Add, which has the manager adopt them
 * first; callbacks become entries without a child. The end of the sequence only moves later, and
 * appending always starts from it.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/tween/tween_data.h"
#include "engine/tween/tween_manager.h"

namespace engine {

namespace {
// Gives null when the tween has ended or the handle wraps another kind of tween; the building
// calls then do nothing.
TweenData* SequenceData(TweenHandle h) {
  TweenManager* m = TweenManager::TryGet();
  TweenData* d = m ? m->Data(h) : nullptr;
  return d && d->kind == TweenKind::Sequence ? d : nullptr;
}
float Length(const TweenData& c) { return c.delay + c.duration * static_cast<float>(std::max(1, c.loops)); }
}  // namespace

Sequence::Sequence() {
  TweenManager* m = TweenManager::TryGet();
  if (!m) {
    Log::Error("[Sequence] Made with no engine running.");
    return;
  }
  TweenData* d;
  handle_ = m->Create(TweenKind::Sequence, 0, d);
  d->ease = Ease::Linear;
}

Sequence& Sequence::Add(float at, TweenHandle tween, bool moveEnd) {
  TweenData* seq = SequenceData(handle_);
  if (!seq) return *this;
  TweenManager& m = TweenManager::Get();
  if (!m.Adopt(*seq, tween)) return *this;
  // Read only after Adopt, which may change the loops. The length is taken once here, so set a
  // child's delay, duration and loops before adding it: delay 0.5, duration 1 and 3 loops take 3.5
  // seconds.
  TweenData& child = *m.Data(tween);
  SequenceEntry e;
  e.child = child.self;
  e.at = std::max(0.0f, at);
  if (moveEnd) seq->lastAppendAt = e.at;
  seq->duration = std::max(seq->duration, e.at + Length(child));
  seq->entries.push_back(std::move(e));
  return *this;
}

Sequence& Sequence::Append(TweenHandle tween) {
  TweenData* seq = SequenceData(handle_);
  return seq ? Add(seq->duration, tween, true) : *this;
}

// Intervals, inserted tweens and callbacks don't move lastAppendAt, so a join after them still
// lines up with the last appended tween, or with 0 if there is none.
Sequence& Sequence::Join(TweenHandle tween) {
  TweenData* seq = SequenceData(handle_);
  return seq ? Add(seq->lastAppendAt, tween, false) : *this;
}

Sequence& Sequence::Insert(float at, TweenHandle tween) { return Add(at, tween, false); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (TweenData* seq = SequenceData(handle_)) seq->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenData* seq = SequenceData(handle_);
  return seq ? InsertCallback(seq->duration, std::move(fn)) : *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  TweenData* seq = SequenceData(handle_);
  if (!seq) return *this;
  SequenceEntry e;
  e.at = std::max(0.0f, at);
  e.callback = std::move(fn);
  // A callback placed past the end lengthens the sequence, so it is still reached.
  seq->duration = std::max(seq->duration, e.at);
  seq->entries.push_back(std::move(e));
  return *this;
}

}  // namespace engine
