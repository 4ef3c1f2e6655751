#pragma once
// The end of the dream: the picture twists away with a sound, then the hero wakes up elsewhere.

#include <string>

#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "src/dialogue/dialogue_object.h"

namespace engine {
class AudioSource;
}

namespace fennow::Dialogue::Objects {

class DreamEndTwist : public DialogueObject {
 public:
  std::string targetScene;
  engine::Vec2 targetPosition{0, 0};
  bool beginFlipped = false;

  void Awake() override;
  void onInvoke() override;
  void onHide() override;

 private:
  engine::Routine twist();
  engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace fennow::Dialogue::Objects
