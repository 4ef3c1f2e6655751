#include "engine/path/bezier_path.h"
#include "engine/scene/registry.h"
#include "src/game.h"
#include "src/world/player/player_animator.h"
#include "src/world/player/player_bezier_movement.h"
#include "src/world/player/player_controller.h"
#include "src/world/player/player_dust_clouds.h"
#include "src/world/player/player_movement.h"
#include "src/world/player/player_walk_to.h"

namespace fennow {

void RegisterWorldTypes() {
  using namespace Player;
  engine::ComponentRegistry& reg = engine::Registry();

  reg.Type<PlayerController>("PlayerController")
      .Field("movementEnabled", &PlayerController::movementEnabled)
      .Field("IsInMultiTargetDialogue", &PlayerController::IsInMultiTargetDialogue);
  reg.Type<PlayerMovement>("PlayerMovement")
      .Field("maximumSpeed", &PlayerMovement::maximumSpeed)
      .Field("sprintSpeed", &PlayerMovement::sprintSpeed)
      .Field("acceleration", &PlayerMovement::acceleration)
      .Field("deacceleration", &PlayerMovement::deacceleration)
      .Field("verticalSpeedMultiplier", &PlayerMovement::verticalSpeedMultiplier)
      .Field("followSpline", &PlayerMovement::followSpline)
      .Field("multiplySpeedByScale", &PlayerMovement::multiplySpeedByScale);
  reg.Type<PlayerBezierMovement>("PlayerBezierMovement")
      .Field("spline", &PlayerBezierMovement::spline)
      .Field("deltaY", &PlayerBezierMovement::deltaY)
      .Field("rotationSpeed", &PlayerBezierMovement::rotationSpeed);
  reg.Type<PlayerAnimator>("PlayerAnimator")
      .Field("directionalDeadzone", &PlayerAnimator::directionalDeadzone)
      .Field("isMovingParameter", &PlayerAnimator::isMovingParameter)
      .Field("minimumShyRadius", &PlayerAnimator::minimumShyRadius)
      .Field("timeRangeToToggleShyIdleAnimation", &PlayerAnimator::timeRangeToToggleShyIdleAnimation)
      .Method("SetAnimatorTrigger", &PlayerAnimator::SetAnimatorTrigger)
      .Method("ResetAnimatorTrigger", &PlayerAnimator::ResetAnimatorTrigger)
      .Method("FinishIdleToWalkTransition", &PlayerAnimator::FinishIdleToWalkTransition)
      .Method("FinishWalkToIdleTransition", &PlayerAnimator::FinishWalkToIdleTransition);
  reg.Type<PlayerDustClouds>("PlayerDustClouds")
      .Field("spawnDY", &PlayerDustClouds::spawnDY)
      .Field("verticalDustCloud", &PlayerDustClouds::verticalDustCloud)
      .Field("horizontalDustCloud", &PlayerDustClouds::horizontalDustCloud)
      .Field("minimumTimeToDust", &PlayerDustClouds::minimumTimeToDust)
      .Field("maximumTimeToDust", &PlayerDustClouds::maximumTimeToDust);
  reg.Type<PlayerWalkTo>("PlayerWalkTo")
      .Field("isInBezierScene", &PlayerWalkTo::isInBezierScene)
      .Field("RelativeDestination", &PlayerWalkTo::RelativeDestination)
      .Field("bezierDestination", &PlayerWalkTo::bezierDestination)
      .Field("speed", &PlayerWalkTo::speed)
      .Field("flipOnWalkEnd", &PlayerWalkTo::flipOnWalkEnd)
      .Method("SetPositionFromFennow", &PlayerWalkTo::SetPositionFromFennow)
      .Method("MoveFennowToDestination", &PlayerWalkTo::MoveFennowToDestination);
}

}  // namespace fennow
