#pragma once
// The magician's tent and the dream: the show's words after the dream start by themselves, then
// the tent's idle lines; the dream opens with the narrator once its animation is over.

#include <string>

#include "engine/object/component.h"
#include "src/story/events/flag_listening_event.h"

namespace fennow::Events::MagicianTent {

// On the "MagicShow" conversation of the Magician and the Assistant.
class PostDreamEvent : public FlagListeningEvent {
 public:
  std::string dreamCompleteFlag;
  std::string postMinigameCompleteFlag;
  std::string postMinigameId;

 protected:
  void onStart() override;
  void onFlagChanged(const std::string& name) override;
};

// The dream's opening: when its animation ends (an animation event or a scene call), the
// opening goes, the narrator says "start" at the centre of the screen and the music comes in.
class DreamStartEvent : public engine::Component {
 public:
  void DestroySelf();
};

}  // namespace fennow::Events::MagicianTent
