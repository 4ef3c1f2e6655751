#pragma once
// PostMinigameDialogue: on a character whose minigame has been won, starts the conversation
// after the minigame by itself once the scene has settled, and afterwards lets the character
// cycle through its idle lines.

#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"

namespace fennow::Events {

class PostMinigameDialogue : public engine::Component {
 public:
  std::string minigameCompleteFlag;
  std::string postMinigameCompleteFlag;
  std::string postMinigameDialogueId;
  bool setDialogueCycleAfterDialogue = false;

  void setDialogueCycling();

  void Start() override;
  void OnDestroy() override;

 protected:
  virtual void onMinigameComplete() {}
  virtual void onBothFlagsSet() {}

 private:
  void Check();
  void OnFlagChange(const std::string& name);
  engine::ListenerId listener = 0;
  bool subscribed = false;
};

}  // namespace fennow::Events
