#pragma once
// Animator controllers: parameters, frame clips, states (a clip or a 1D blend of clips) and
// transitions, read from JSON files under assets/anim/ (the format is in docs/animator-format.md).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimParamType { Trigger, Bool, Int, Float };

struct AnimParameter {
  std::string name;
  AnimParamType type = AnimParamType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct AnimClipEvent {
  float time = 0;      // seconds from the clip's first frame
  std::string method;  // called on the animator's object
  enum class ArgKind { None, Bool, Int, Float, String } argKind = ArgKind::None;
  bool boolArg = false;
  int intArg = 0;
  float floatArg = 0;
  std::string stringArg;
};

struct AnimClip {
  std::string name;
  std::vector<std::string> frames;  // sprite paths
  float fps = 10;
  bool loop = true;
  std::vector<AnimClipEvent> events;
  float Length() const { return static_cast<float>(frames.size()) / fps; }
};

enum class BlendSelect {
  AtOrBelow,  // the motion with the largest threshold <= value (below every threshold: the lowest)
  Nearest,    // the motion whose threshold is closest to value (ties: the lower threshold)
};

struct AnimBlendMotion {
  float threshold = 0;
  int clip = -1;
};

struct AnimState {
  std::string name;
  int clip = -1;            // a single clip, or
  int blendParameter = -1;  // a 1D blend: a float parameter and its motions
  BlendSelect blendSelect = BlendSelect::AtOrBelow;
  std::vector<AnimBlendMotion> motions;  // sorted by threshold
  float speed = 1;                       // negative plays backwards
  int speedParameter = -1;               // optional float parameter multiplying speed
  bool IsBlend() const { return blendParameter >= 0; }
};

enum class AnimCondOp { IsTrue, IsFalse, Greater, Less, GreaterEqual, LessEqual, Equal, NotEqual };

struct AnimCondition {
  int parameter = -1;
  AnimCondOp op = AnimCondOp::IsTrue;
  float value = 0;
};

struct AnimTransition {
  int from = -1;  // -1: from any state
  int to = -1;
  std::vector<AnimCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1;                // in played clip lengths since the state was entered
  bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorController {
  std::string source;  // the file it came from, for messages
  std::vector<AnimParameter> parameters;
  std::vector<AnimClip> clips;
  std::vector<AnimState> states;
  std::vector<AnimTransition> transitions;  // in file order; any-state ones are checked first
  int defaultState = 0;

  int FindParameter(std::string_view name) const;
  int FindState(std::string_view name) const;
  int FindClip(std::string_view name) const;
};

// Parses a controller. On failure returns nullptr and fills *errors with one line per problem,
// each starting with sourceName. checkFiles also requires every frame's sprite file to exist.
std::shared_ptr<const AnimatorController> ParseAnimatorController(std::string_view json, std::string_view sourceName,
                                                                  std::vector<std::string>* errors,
                                                                  bool checkFiles = false);

// Loads assets/<path> once and keeps it; errors are logged (each naming the file) and give nullptr.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::string& path);
void ClearAnimatorControllerCache();

}  // namespace engine
