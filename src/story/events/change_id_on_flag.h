#pragma once
// ChangeIdOnFlag: switches the conversation id of the description, dialogue or multi-character
// conversation on its object when its flag is set.

#include <string>

#include "src/story/events/simple_event_base.h"

namespace fennow::Events::EastForest {

class ChangeIdOnFlag : public SimpleEventBase {
 public:
  std::string newId;

  void ChangeId();

 protected:
  void onStart() override;
  void onThisFlagChanged() override;
};

}  // namespace fennow::Events::EastForest
