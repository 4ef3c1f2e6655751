#pragma once
// The wordless picture story of a new game: two frames take turns (cross-fading, or sliding left
// like a carousel) while each one's animator shows the next picture; then the first scene loads.
// The skip button loads that scene at once.

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class TextLabel;
}

namespace fennow::Audio {
class AudioSourceHandler;
}

namespace fennow::Story {

class IntroFrame;

class NewIntroCutscene : public engine::Component {
 public:
  engine::Ref<IntroFrame> frameA;
  engine::Ref<IntroFrame> frameB;
  engine::Ref<engine::TextLabel> startText;
  engine::Ref<engine::TextLabel> endText;
  std::string startScene = "FennowHouse";
  std::string animationParameter = "picture";
  std::string triggerParameter = "move";
  std::vector<float> timing;

  static constexpr float kScreenWidth = 1920;
  static constexpr std::size_t kTimingCount = 16;

  void Start() override;
  void OnDestroy() override;

  // Bound to the skip button.
  void skipScene();

  // The step the story has reached (1..29), for tests and the state report.
  int CurrentStep() const { return step; }

 private:
  engine::Routine mainRoutine();
  engine::Routine crossFade(IntroFrame* out, IntroFrame* in, float d);
  engine::Routine slideLeft();
  engine::Routine waitAndTrigger(float w, IntroFrame* frame);
  engine::Routine waitAndSwitch(float w, IntroFrame* frame, int n);
  void shakeB(int n, float d);
  void setPicture(IntroFrame* frame, int n);
  void fireTrigger(IntroFrame* frame);
  void play(const std::string& sound);
  float t(std::size_t i) const;
  void loadStartScene();

  Audio::AudioSourceHandler* audioSourceHandler = nullptr;
  int step = 0;
  bool loading = false;
};

}  // namespace fennow::Story
