#pragma once
// SimpleEventBase: a story event tied to one flag. It subscribes to the flag changes on its
// first frame, runs onStart(), and runs onThisFlagChanged() each time its flag is set.

#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"

namespace fennow::Events {

class SimpleEventBase : public engine::Component {
 public:
  std::string flagName;

  // The flag exists and equals 1.
  bool FlagIsSet() const;

  void Start() override;
  void OnDestroy() override;

 protected:
  virtual void onStart() {}
  virtual void onThisFlagChanged();

 private:
  void OnFlagChange(const std::string& name);
  engine::ListenerId listener = 0;
  bool subscribed = false;
};

}  // namespace fennow::Events
