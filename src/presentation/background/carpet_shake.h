#pragma once
// The plaza's carpets on their poles: each has a shake of its own, made when the scene starts and
// held still until the carpets wake (a sneeze does it), then shaking for good.

#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace fennow::Background {

class CarpetShake : public engine::Component {
 public:
  static constexpr float kShakeSeconds = 5;

  // Scene fields.
  std::vector<engine::Ref<engine::GameObject>> carpets;
  engine::Vec3 strength{4, 2, 0};
  float randomness = 90;
  int vibrato = 10;

  std::vector<engine::TweenHandle> carpetTweens;
  engine::AudioSource* shakeClip = nullptr;

  void Start() override;
  void ActivateCarpets();
  void DeactivateCarpets();
  // Every carpet's shake is running.
  bool Shaking() const;
};

}  // namespace fennow::Background
