#pragma once
// PlayerAnimator: turns the hero's direction and state into his animator's parameters (walk,
// idle-to-walk transition and idle blends, the shy poses near other characters), flips him to
// face left or right, and forwards triggers and floats that other parts of the game set.

#include <array>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "src/world/player/animation_direction.h"
#include "src/world/player/blend_trees.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Player {

class PlayerAnimator : public engine::Component {
 public:
  float directionalDeadzone = 25;
  std::string isMovingParameter = "IsMoving";
  float minimumShyRadius = 350;
  std::vector<float> timeRangeToToggleShyIdleAnimation{3, 5};
  IdleBlendTree idleBlendTree;
  TransitionBlendTree transitionBlendTree;
  WalkBlendTree walkBlendTree;

  // Overrides the scene manager's shy check (tests); empty: ask the scene's manager.
  static inline std::function<bool(engine::Vec3 heroPosition, float radius)> ShyCheck;

  void HandleAnimation(bool canAnimateMovement, engine::Vec2 movementVector, bool sprint);
  void updateAnimator(bool canAnimateMovement, engine::Vec2 movementVector, bool sprint);
  void handleHorizontalFlip(float horizontalAxis);

  void SetAnimatorTrigger(const std::string& name);
  void ResetAnimatorTrigger(const std::string& name);
  void SetAnimatorFloat(const std::string& name, float value);

  // Degrees clockwise from up, in [0, 360); a zero vector is up.
  static float GetMovementAngle(engine::Vec2 v);
  AnimationDirection GetAnimationDirection(float angle) const;

  // Animation events at the ends of the transition clips.
  void FinishIdleToWalkTransition();
  void FinishWalkToIdleTransition();

  engine::Animator* GetAnimator() const { return animator; }
  engine::SpriteRenderer* GetSpriteRenderer() const { return spriteRenderer; }
  bool IsInShyDistance() const { return isInShyDistance; }
  const std::string& CurrentShyIdleAnimation() const { return currentShyIdleAnimation; }
  bool IsInShyTransition() const { return isInShyTransition; }
  float ShyTimer() const { return toggleShyIdleAnimationTimer; }

  void Awake() override;
  void Start() override;

 private:
  void FindParts();
  const BlendTreeMotion& TransitionFor(engine::Vec2 v) const;
  float WalkThresholdFor(engine::Vec2 v) const;
  void StartTransition(const BlendTreeMotion& motion);
  void UpdateIdleBlend();
  float DrawShyTimer() const;

  engine::Animator* animator = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  bool isInShyDistance = false;
  float toggleShyIdleAnimationTimer = 0;
  std::string currentShyIdleAnimation = "a";
  bool isInShyTransition = false;
};

}  // namespace fennow::Player
