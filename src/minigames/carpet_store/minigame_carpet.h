#pragma once
// One carpet of the carpet store: a carrier on a timed path follower, its child "Carpet" and the
// carpet's "Pattern", which shows more strongly with every hit. At no hit points left the carpet
// drops off its carrier, which finishes its crossing empty.

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class BezierPath;
class BezierWalkerWithTime;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Minigames::CarpetStore {

class CarpetStoreMinigameManager;

class MinigameCarpet : public engine::Component {
 public:
  static constexpr float kEntryX = 1200;

  // Scene fields (found under "Carpet" and "Carpet/Pattern" when left empty).
  engine::Ref<engine::SpriteRenderer> carpetSprite;
  engine::Ref<engine::SpriteRenderer> patternSprite;

  bool goesRight = true;
  engine::Ref<engine::BezierPath> currentSpline;
  engine::Ref<CarpetStoreMinigameManager> minigameManager;
  engine::Ref<engine::BezierWalkerWithTime> walkerWithTime;
  int splineIndex = -1;
  int maxHealthPoints = 3;
  int healthPoints = 3;

  void Awake() override;

  bool GoesRight() const { return goesRight; }
  void SetGoesRight(bool right) { goesRight = right; }
  int SplineIndex() const { return splineIndex; }
  int MaxHealthPoints() const { return healthPoints; }
  void SetMaxHealthPoints(int hp) { maxHealthPoints = healthPoints = hp; }
  bool HealthLeft() const { return healthPoints > 0; }
  // The "Carpet" child, while it is still on the carrier.
  engine::GameObject* CarpetChild() const;

  void SetManagerAndWalker(CarpetStoreMinigameManager* manager);
  void StartFromLeft();
  void StartFromRight();
  // Turns the carpet round for its next crossing and takes a free path; false (and the follower
  // stays off) when none is free.
  bool ChangePath();
  void ReduceHealth();
  void SetWalkerActive(bool active);

 private:
  void Enter(bool fromRight);
};

}  // namespace fennow::Minigames::CarpetStore
