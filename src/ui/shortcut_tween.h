#pragma once
// IShortcutTween: the appear and disappear animation of an object. TweenIn and TweenOut start
// it and return (movement tween, fade tween); TweenDuration is the length of either.

#include <utility>

#include "engine/tween/tween.h"

namespace fennow::Tools::Tweens {

using TweenPair = std::pair<engine::TweenHandle, engine::TweenHandle>;

class IShortcutTween {
 public:
  virtual ~IShortcutTween() = default;
  virtual TweenPair TweenIn() = 0;
  virtual TweenPair TweenOut() = 0;
  virtual float TweenDuration() const = 0;
};

}  // namespace fennow::Tools::Tweens
