#pragma once
// A prop that plays its idle animation now and then: waits a random time in
// [minimumWaitTime, maximumWaitTime], fires its trigger, and again, for as long as it lives.

#include <string>

#include "engine/object/component.h"
#include "engine/scene/scene_event.h"

namespace fennow::Background {

class SimpleBGObjectAnimator : public engine::Component {
 public:
  std::string triggerName;
  float minimumWaitTime = 2;
  float maximumWaitTime = 5;
  engine::SceneEvent AnimationStarted;

  void Start() override;
  int TimesFired() const { return fired; }

 private:
  int fired = 0;
};

}  // namespace fennow::Background
