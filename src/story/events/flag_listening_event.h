#pragma once
// Base of the story events that watch more than one flag: the flag-change listener for the
// component's life, the settling delay (two frame ends, so every other component of the scene
// has had its first frame), and the calls the events make on their character.

#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"

namespace fennow::Events {

class FlagListeningEvent : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;

 protected:
  // The first frame, after the listener is in place.
  virtual void onStart() {}
  virtual void onFlagChanged(const std::string& name) {}
  // Runs then() after the settling delay.
  void AfterSettling(std::function<void()> then);

  // On this object: the conversation id, cycling on (Enabled and one cycle step), the cycler's
  // switch alone, and a conversation started without a Confirm press.
  void SetDialogueId(const std::string& id, const char* who);
  void CyclingOn(const char* who);
  void EnableCycler(const char* who);
  void StartDialogue(const std::string& id, const char* who);

 private:
  engine::ListenerId listener = 0;
  bool subscribed = false;
};

}  // namespace fennow::Events
