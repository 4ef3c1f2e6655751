#pragma once
// A chain of tweens played as one: appended ones run one after another, joined ones alongside
// the last appended, inserted ones at a given time; intervals and callbacks fill the gaps.
//
//   Sequence seq;
//   seq.Append(Tweens::MoveY(t, 1, 0.3f))
//      .Join(Tweens::Fade(sprite, 1, 0.3f))
//      .AppendInterval(1)
//      .AppendCallback([this] { Say(); });
//   seq.handle().SetLoops(2).OnComplete(...);
//   co_await seq;
//
// Tweens given to a sequence must not have started yet; from then on the sequence drives them
// (control the sequence, not them). They start when the sequence reaches them, taking their
// start values then, and keep those values when the sequence loops (Restart loops only). They
// stay active until the sequence itself ends.

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

class Sequence {
 public:
  Sequence();  // a new, empty, running sequence
  explicit Sequence(TweenHandle existing) : handle_(existing) {}

  Sequence& Append(TweenHandle tween);
  Sequence& Join(TweenHandle tween);  // at the start of the last appended entry
  Sequence& Insert(float at, TweenHandle tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  TweenHandle handle() const { return handle_; }
  operator TweenHandle() const { return handle_; }  // NOLINT: a sequence is a tween
  float Duration() const { return handle_.Duration(); }
  WaitUntil WaitForCompletion() const { return handle_.WaitForCompletion(); }

 private:
  Sequence& Add(float at, TweenHandle tween, bool moveEnd);
  TweenHandle handle_;
};

inline WaitUntil operator co_await(const Sequence& s) { return s.WaitForCompletion(); }

}  // namespace engine
