#pragma once
// Grandma's house: behind the curtain the hero sits down in the chair, and the talk goes on.

#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "src/dialogue/dialogue_object.h"

namespace fennow::Dialogue::Objects {

class SittingFennowEvent : public DialogueObject {
 public:
  float fadeDuration = 0.5f;
  engine::Ease tweenEase = engine::Ease::InOutSine;

  void onInvoke() override;
  void onHide() override {}

 private:
  engine::Routine run();
};

}  // namespace fennow::Dialogue::Objects
