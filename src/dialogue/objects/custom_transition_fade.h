#pragma once
// Ends a conversation with a scene change behind a curtain of its own colour and length.

#include <string>

#include "engine/core/math.h"
#include "src/dialogue/dialogue_object.h"

namespace fennow::Dialogue::Objects {

class CustomTransitionFade : public DialogueObject {
 public:
  std::string scene;
  engine::Color fadeColor{1, 1, 1, 1};
  float fadeDuration = 1;

  void onInvoke() override;
  // The scene changes instead; being hidden is a mistake in the conversation.
  void onHide() override;
};

}  // namespace fennow::Dialogue::Objects
