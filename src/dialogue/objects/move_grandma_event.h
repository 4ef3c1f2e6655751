#pragma once
// Grandma's house: behind the curtain the hero gets up from the chair, the talk ends and the
// flag that Grandma has been talked to is set.

#include <string>

#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"
#include "src/dialogue/dialogue_object.h"

namespace engine {
class SpriteRenderer;
}

namespace fennow::Dialogue::Objects {

class MoveGrandmaEvent : public DialogueObject {
 public:
  std::string talkedToGrandmaFlag = "talkedToGrandma";
  engine::Ref<engine::SpriteRenderer> sittingFennow;
  float fadeDuration = 0.5f;
  engine::Ease tweenEase = engine::Ease::InOutSine;

  void onInvoke() override;
  void onHide() override {}

 private:
  engine::Routine run();
};

}  // namespace fennow::Dialogue::Objects
