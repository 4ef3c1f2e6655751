#pragma once
// The balloon cart over the field: on some visits it is there, bobbing, and drifts off to the
// right (another mover does the drifting), gone once past rightBound.

#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace fennow::Background {

class FieldBalloonCart : public engine::Component {
 public:
  float spawnProbability = 0.5f;
  float rightBound = 800;
  float tweenHeight = 20;
  float tweenDuration = 2;
  engine::TweenHandle tween;

  void Start() override;
  void Update() override;

  // Whether the cart stays for a draw in [0, 1].
  static bool Stays(float draw, float probability) { return !(draw > probability); }
};

}  // namespace fennow::Background
