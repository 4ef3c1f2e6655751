#pragma once
// The state of one tween, shared by the tween sources only (game code holds TweenHandles).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

enum class TweenKind : unsigned char {
  Interval,  // no value: delays and callback carriers
  Float,     // getter/setter of a float
  Color,     // getter/setter of a colour, all four channels
  Alpha,     // getter/setter of a colour, alpha only
  Position,  // world position
  LocalPosition,
  PositionX,
  PositionY,
  LocalPositionX,
  LocalPositionY,
  Scale,  // local scale (x, y, z)
  ScaleX,
  Rotation,  // world z rotation, the shortest way
  LocalRotation,
  Shake,  // world position shaken about where it was at the start
  Sequence,
};

struct SequenceEntry {
  std::uint32_t child = 0;  // slot of a child tween, or 0 for a callback
  float at = 0;             // start time inside the sequence
  float played = 0;         // seconds of the child's own time fed so far this loop
  std::function<void()> callback;
  bool done = false;  // callback fired / child finished in the current loop
};

struct TweenData {
  std::uint32_t generation = 1;
  std::uint32_t self = 0;  // its slot
  bool alive = false;
  TweenKind kind = TweenKind::Interval;

  bool started = false;
  bool paused = false;
  bool unscaled = false;
  bool speedBased = false;
  bool relative = false;
  bool from = false;
  bool hasIntId = false;
  bool completing = false;   // inside its own completion: Complete() again is a no-op
  bool parked = false;       // a sequence child that has reached its end this loop
  std::uint32_t parent = 0;  // owning sequence slot, 0 = updated by the manager

  Ease ease = kDefaultEase;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  int completedLoops = 0;
  float duration = 0;  // one loop; for speed-based tweens the speed until started
  float delay = 0;
  float delayElapsed = 0;
  float position = 0;  // time inside the current loop

  int dims = 0;  // floats in use in start/end/given
  float start[4] = {};
  float end[4] = {};
  float given[4] = {};       // the target value as asked for
  float fixedStart[4] = {};  // SetStartValue before the start
  bool hasFixedStart = false;

  Transform* transform = nullptr;
  ObjectId link{};  // destroyed -> dropped quietly
  const void* target = nullptr;
  int intId = 0;
  std::string stringId;
  std::string tag;

  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<Color()> getColor;
  std::function<void(Color)> setColor;

  // Shake.
  Vec3 shakeStrength{};
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  Vec3 shakeOrigin{};
  std::vector<Vec3> shakePoints;  // offsets, ending at zero

  // Sequence.
  std::vector<SequenceEntry> entries;
  float lastAppendAt = 0;  // where Join places the next entry

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

}  // namespace engine
