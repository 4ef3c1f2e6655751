#pragma once
// Kerim at his coffee cart in the field: after the rush his thanks start by themselves, then he
// sits back ("Blend" 1) and keeps to his idle lines.

#include <string>

#include "engine/object/handle.h"
#include "src/story/events/flag_listening_event.h"

namespace fennow::Events::CoffeeCart {

class CoffeeCartKerimEvent : public FlagListeningEvent {
 public:
  std::string minigameCompleteFlag;
  std::string postMinigameDialogueFlag;
  std::string postMinigameDialogueId;
  engine::Ref<engine::Component> cycler;

 protected:
  void onStart() override;
  void onFlagChanged(const std::string& name) override;

 private:
  bool listening = false;
};

}  // namespace fennow::Events::CoffeeCart
