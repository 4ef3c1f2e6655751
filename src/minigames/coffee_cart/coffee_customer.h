#pragma once
// A customer of the coffee cart: walks its path in, sits and waits, is served, holds the cup for
// a moment and walks the same path back out, where the manager counts it.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
class BezierPath;
class BezierWalker;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Minigames::CoffeeCart {

class CoffeeCustomer : public engine::Component {
 public:
  enum class AnimationDirections { Up = 0, Down = 1, Right = 2, Left = 3, Sitting = 4 };

  // Scene fields.
  float speed = 80;

  bool isEntering = true;
  bool awaitingItem = true;
  bool isSitting = false;
  int splineIndex = -1;
  engine::Vec3 lastPosition{};
  engine::SpriteRenderer* bodySpriteRenderer = nullptr;
  engine::SpriteRenderer* coffeeSpriteRenderer = nullptr;
  engine::BezierWalker* bezierWalker = nullptr;
  engine::Animator* animator = nullptr;

  bool AwaitingItem() const { return awaitingItem && isSitting; }
  bool Served() const { return !awaitingItem; }

  void Awake() override;
  void Update() override;

  void AssignSpline(engine::BezierPath* path, int index);
  void HandleSplineCompletion();
  void WalkOutSequence();
  void SetSortingOrder(int order);

  // The facing for a move of (dx, dy) since the last frame; standing still faces left.
  static AnimationDirections FacingFor(float dx, float dy, bool sitting);

 private:
  engine::Routine WalkOut();
  void SetCollider(bool on);
};

}  // namespace fennow::Minigames::CoffeeCart
