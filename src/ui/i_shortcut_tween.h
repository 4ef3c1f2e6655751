#pragma once
// The appear and disappear animation of an object. Components that implement it sit on the
// animated object; callers find them with FindShortcutTween.

#include <utility>

#include "engine/tween/tween.h"

namespace engine {
class GameObject;
}

namespace fennow::Tools::Tweens {

// The movement tween first, the fade tween second.
using TweenPair = std::pair<engine::TweenHandle, engine::TweenHandle>;

class IShortcutTween {
 public:
  virtual ~IShortcutTween() = default;
  virtual TweenPair TweenIn() = 0;
  virtual TweenPair TweenOut() = 0;
  // Seconds either animation lasts.
  virtual float TweenDuration() const = 0;
};

// The first component on the object that implements IShortcutTween, or null.
IShortcutTween* FindShortcutTween(const engine::GameObject* go);

}  // namespace fennow::Tools::Tweens
