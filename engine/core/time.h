#pragma once
// Frame time as game code sees it. The engine advances it once per frame.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Scaled; inside a fixed step it is the fixed step length.
  static float DeltaTime() { return s_.inFixedStep ? s_.fixedDeltaTime : s_.deltaTime; }
  static float UnscaledDeltaTime() { return s_.unscaledDelta; }
  static double TimeSinceStart() { return s_.time; }  // scaled
  static double UnscaledTime() { return s_.unscaledTime; }
  static float FixedDeltaTime() { return s_.fixedDeltaTime; }
  static float TimeScale() { return s_.timeScale; }
  static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
  static std::uint64_t FrameCount() { return s_.frameCount; }
  static bool InFixedStep() { return s_.inFixedStep; }

  // Engine side: advance by one frame of real (unscaled) duration.
  static void BeginFrame(float unscaledDelta) {
    s_.unscaledDelta = unscaledDelta;
    s_.deltaTime = unscaledDelta * s_.timeScale;
    s_.unscaledTime += unscaledDelta;
    s_.time += s_.deltaTime;
    ++s_.frameCount;
  }
  static void SetInFixedStep(bool v) { s_.inFixedStep = v; }
  static void Reset() { s_ = State{}; }

 private:
  struct State {
    float deltaTime = 0, unscaledDelta = 0;
    double time = 0, unscaledTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
  };
  static State s_;
};

}  // namespace engine
