#pragma once
// The thresholds and durations of the hero animator's three blends. The animator controller in
// assets/anim/fennow.json is laid out on these values.

#include <string>

namespace fennow::Player {

struct BlendTreeMotion {
  float AnimationDuration = 0;  // seconds
  float Threshold = 0;          // blend parameter value that picks the motion
  BlendTreeMotion() = default;
  BlendTreeMotion(float duration, float threshold) : AnimationDuration(duration), Threshold(threshold) {}
};

struct IdleBlendTree {
  std::string BlendParameter = "IdleBlend";
  float shyTransitionDuration = 0.1f;
  float NormalThreshold = 0;
  float ShyAThreshold = 0.3f;
  float ShyTransitionThreshold = 0.6f;
  float ShyBThreshold = 1;
};

struct TransitionBlendTree {
  std::string BlendParameter = "TransitionBlend";
  std::string TransitionFinishedTrigger = "transition_finished";
  BlendTreeMotion IdleToDown{0.066f, 0};
  BlendTreeMotion IdleToDiagonalDown{0, 0};
  BlendTreeMotion IdleToHorizontal{0.133f, 0.33f};
  BlendTreeMotion IdleToDiagonalUp{0.133f, 0.66f};
  BlendTreeMotion IdleToUp{0.266f, 1};
};

struct WalkBlendTree {
  std::string BlendParameter = "WalkBlend";
  float UpThreshold = 0;
  float DiagonalUpThreshold = 0.125f;
  float SideThreshold = 0.25f;
  float DiagonalDownThreshold = 0.375f;
  float DownThreshold = 0.5f;
};

}  // namespace fennow::Player
