#pragma once
// A ring that empties (a reload) or fills (a timer). The sprite's material draws the ring segment
// between "_Arc1" and "_Arc2" degrees; opacity fades are separate from the arc's tween.

#include "engine/object/component.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
class Material;
}  // namespace engine

namespace fennow::Minigames {

class RadialLoadIndicator : public engine::Component {
 public:
  static constexpr const char* kTimerTag = "Timer";

  // Scene field.
  float loadTime = 1.25f;

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::Material* loadShader = nullptr;

  float LoadTime() const { return loadTime; }
  void SetLoadTime(float seconds) { loadTime = seconds; }
  bool TimerEnded() const { return timerEnded; }

  void Start() override;

  void ActivateLoadIndicator();
  void ActivateTimerIndicator();
  void InitTimerIndicator(float time);
  void StopTimerIndicator();
  void FadeOutInTime(float fadeTime);
  // Every timer ring at once.
  void pauseTimer();
  void playTimer();
  void SetColorOpacityTween(float newOpacity, float fadeTime);

 private:
  bool Ready();
  void SetOpacity(float alpha);
  void SetArc(const char* property, float degrees);

  engine::TweenHandle arcTween;
  bool timerEnded = false;
};

}  // namespace fennow::Minigames
