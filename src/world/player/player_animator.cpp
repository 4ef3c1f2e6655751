/*
 * Turns the hero's movement vector into animator parameters and a sprite flip. The vector becomes
 * an angle, the angle one of five facings, and the facing picks thresholds for the transition and
 * walk blends. While the hero stands still, a third blend alternates between two shy poses
 * whenever something is within shy distance. HandleAnimation drives all this and is meant to be
 * called once per fixed step, since the shy timer counts in fixed time; triggers from other code
 * go straight to the animator.
 */
#include "src/world/player/player_animator.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "src/core/local_manager.h"
#include "src/core/shy_animation_check.h"
#include "src/world/player/player_controller.h"

namespace fennow::Player {
namespace {
constexpr float kRadToDeg = 57.29577951308232f;
}

void PlayerAnimator::Awake() { FindParts(); }
void PlayerAnimator::Start() { FindParts(); }

// Repeated by the entry points so that a call arriving before Awake still finds the components.
void PlayerAnimator::FindParts() {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

// Degrees clockwise from up, hence x before y in atan2: right (1, 0) gives 90, down 180, left -90
// + 360 = 270. A zero vector gives 0, the same as up.
float PlayerAnimator::GetMovementAngle(engine::Vec2 v) {
  if (v.x == 0 && v.y == 0) return 0;
  float a = std::atan2(v.x, v.y) * kRadToDeg;
  if (v.x < 0) a += 360;
  // A tiny negative x can round to exactly 360 after the addition; this folds it back to 0.
  if (a >= 360) a -= 360;
  return a;
}

// The deadzone is the half-width of the straight directions. With 10, angles up to 10 and above
// 350 are Up, 45 is DiagonalUp, 85 Horizontal, 120 DiagonalDown and 175 falls through to Down.
// Left and right share a facing; the sprite flip tells them apart.
AnimationDirection PlayerAnimator::GetAnimationDirection(float a) const {
  const float d = directionalDeadzone;
  if (a <= d || a > 360 - d) return AnimationDirection::Up;
  if ((a > d && a <= 90 - d) || (a > 270 + d && a <= 360 - d)) return AnimationDirection::DiagonalUp;
  if ((a > 90 - d && a <= 90 + d) || (a > 270 - d && a <= 270 + d)) return AnimationDirection::Horizontal;
  if ((a > 90 + d && a <= 180 - d) || (a > 180 + d && a <= 270 - d)) return AnimationDirection::DiagonalDown;
  return AnimationDirection::Down;
}

const BlendTreeMotion& PlayerAnimator::TransitionFor(engine::Vec2 v) const {
  switch (GetAnimationDirection(GetMovementAngle(v))) {
    case AnimationDirection::Up: return transitionBlendTree.IdleToUp;
    case AnimationDirection::DiagonalUp: return transitionBlendTree.IdleToDiagonalUp;
    case AnimationDirection::Horizontal: return transitionBlendTree.IdleToHorizontal;
    case AnimationDirection::DiagonalDown: return transitionBlendTree.IdleToDiagonalDown;
    case AnimationDirection::Down: break;
  }
  return transitionBlendTree.IdleToDown;
}

float PlayerAnimator::WalkThresholdFor(engine::Vec2 v) const {
  switch (GetAnimationDirection(GetMovementAngle(v))) {
    case AnimationDirection::Up: return walkBlendTree.UpThreshold;
    case AnimationDirection::DiagonalUp: return walkBlendTree.DiagonalUpThreshold;
    case AnimationDirection::Horizontal: return walkBlendTree.SideThreshold;
    case AnimationDirection::DiagonalDown: return walkBlendTree.DiagonalDownThreshold;
    case AnimationDirection::Down: break;
  }
  return walkBlendTree.DownThreshold;
}

void PlayerAnimator::StartTransition(const BlendTreeMotion& motion) {
  // The clip itself runs the transition and its end event finishes it; the routine only holds
  // the motion's length.
  animator->SetFloat(transitionBlendTree.BlendParameter, motion.Threshold);
  float duration = motion.AnimationDuration;
  StartRoutine([](float seconds) -> engine::Routine { co_await engine::WaitForSeconds(seconds); }(duration));
}

// The flip must come second, because it reads the walk blend that updateAnimator has just written.
void PlayerAnimator::HandleAnimation(bool canAnimateMovement, engine::Vec2 movementVector, bool sprint) {
  updateAnimator(canAnimateMovement, movementVector, sprint);
  handleHorizontalFlip(movementVector.x);
}

void PlayerAnimator::updateAnimator(bool canAnimate, engine::Vec2 v, bool sprint) {
  FindParts();
  if (!animator) return;
  // Read before the parameter is overwritten: a transition starts only on the call where moving
  // changes to standing or back, not on each call.
  bool wasMoving = animator->GetBool(isMovingParameter);
  if (canAnimate) {
    if (!wasMoving) StartTransition(TransitionFor(v));
    animator->SetBool(isMovingParameter, true);
    animator->SetFloat(walkBlendTree.BlendParameter, WalkThresholdFor(v));
    animator->speed = sprint ? 1.5f : 1.0f;
  } else {
    if (wasMoving) StartTransition(TransitionFor(v));
    animator->SetBool(isMovingParameter, false);
    UpdateIdleBlend();
  }
}

// An empty range gives a fixed 3 seconds, a single value gives that value, and two values give a
// random time between them.
float PlayerAnimator::DrawShyTimer() const {
  float lo = timeRangeToToggleShyIdleAnimation.size() > 0 ? timeRangeToToggleShyIdleAnimation[0] : 3.0f;
  float hi = timeRangeToToggleShyIdleAnimation.size() > 1 ? timeRangeToToggleShyIdleAnimation[1] : lo;
  return engine::Random::Range(lo, hi);
}

void PlayerAnimator::UpdateIdleBlend() {
  bool shy = false;
  // ShyCheck, when set, replaces the scene's own check. With neither available the hero is not
  // shy.
  if (ShyCheck) {
    shy = ShyCheck(transform()->position(), minimumShyRadius);
  } else if (auto* local = GameManagement::LocalManager::LocalManager::Instance(); local && local->ShyAnimationCheck) {
    shy = local->ShyAnimationCheck->IsInShyDistance(transform()->position(), minimumShyRadius);
  }
  // Clearing isInShyDistance makes the next approach draw a fresh pose and timer.
  if (!shy) {
    animator->SetFloat(idleBlendTree.BlendParameter, idleBlendTree.NormalThreshold);
    isInShyDistance = false;
    return;
  }
  if (!isInShyDistance) {
    currentShyIdleAnimation = engine::Random::Range(0, 2) == 0 ? "a" : "b";  // integer range is [0, 2)
    toggleShyIdleAnimationTimer = DrawShyTimer();
    isInShyDistance = true;
  }
  // The transition threshold (0.6) wins over the pose for as long as the change lasts; otherwise
  // pose a gives 0.3 and b gives 1.
  float blend = isInShyTransition                ? idleBlendTree.ShyTransitionThreshold
                : currentShyIdleAnimation == "a" ? idleBlendTree.ShyAThreshold
                                                 : idleBlendTree.ShyBThreshold;
  animator->SetFloat(idleBlendTree.BlendParameter, blend);
  toggleShyIdleAnimationTimer -= engine::Time::FixedDeltaTime();
  // The timer stays at or below zero until the routine draws a new one, so without the flag every
  // call during the change would start another routine and swap the pose again.
  if (toggleShyIdleAnimationTimer <= 0 && !isInShyTransition) {
    isInShyTransition = true;
    StartRoutine([](PlayerAnimator* self) -> engine::Routine {
      co_await engine::WaitForSeconds(self->idleBlendTree.shyTransitionDuration);
      self->currentShyIdleAnimation = self->currentShyIdleAnimation == "a" ? "b" : "a";
      self->toggleShyIdleAnimationTimer = self->DrawShyTimer();
      self->isInShyTransition = false;
    }(this));
  }
}

// A horizontal input of 0 keeps the last side the hero faced. During a dialogue with several
// targets the flip is left alone.
void PlayerAnimator::handleHorizontalFlip(float h) {
  FindParts();
  if (PlayerController* pc = PlayerController::Instance(); pc && pc->IsInMultiTargetDialogue) return;
  if (!spriteRenderer) return;
  if (animator) {
    float walk = animator->GetFloat(walkBlendTree.BlendParameter);
    // Straight up and down are not mirrored. The small tolerance allows for float values read back
    // from the animator.
    if (std::fabs(walk - walkBlendTree.UpThreshold) < 1e-6f || std::fabs(walk - walkBlendTree.DownThreshold) < 1e-6f)
      return;
  }
  if (h < 0 && !spriteRenderer->flipX) spriteRenderer->flipX = true;
  else if (h > 0 && spriteRenderer->flipX) spriteRenderer->flipX = false;
}

void PlayerAnimator::SetAnimatorTrigger(const std::string& name) {
  FindParts();
  if (animator) animator->SetTrigger(name);
}
void PlayerAnimator::ResetAnimatorTrigger(const std::string& name) {
  FindParts();
  if (animator) animator->ResetTrigger(name);
}
void PlayerAnimator::SetAnimatorFloat(const std::string& name, float value) {
  FindParts();
  if (animator) animator->SetFloat(name, value);
}

// Fires only if the current state runs forwards, at speed 1, while the counterpart below requires
// -1. An end event reached in the opposite direction therefore does nothing.
void PlayerAnimator::FinishIdleToWalkTransition() {
  if (animator && animator->CurrentStateSpeed() == 1)
    animator->SetTrigger(transitionBlendTree.TransitionFinishedTrigger);
}
void PlayerAnimator::FinishWalkToIdleTransition() {
  if (animator && animator->CurrentStateSpeed() == -1)
    animator->SetTrigger(transitionBlendTree.TransitionFinishedTrigger);
}

}  // namespace fennow::Player
