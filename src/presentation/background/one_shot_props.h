#pragma once
// Small one-shot helpers of the painted scenes: one prop of a few chosen at random, a prop moved
// to a random place along x, and a sprite that fades away a few seconds in.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class GameObject;
}

namespace fennow::Background {

class ActivateRandomGameObject : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> gameObjects;

  void Awake() override;
};

class RandomlyRepositionObject : public engine::Component {
 public:
  float leftBound = 0;
  float rightBound = 0;

  void RepositionHorizontally();
};

}  // namespace fennow::Background

// Fades its sprite out 6 s after the scene starts, then removes its object.
class FadeAfterSeconds : public engine::Component {
 public:
  void Start() override;
};
