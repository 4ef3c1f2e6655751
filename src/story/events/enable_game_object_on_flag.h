#pragma once
// EnableGameObjectOnFlag: hides one object and shows another once its flag is set (or when the
// scene starts with it set). Nothing turns it back within the scene.

#include "engine/object/handle.h"
#include "src/story/events/simple_event_base.h"

namespace fennow::Events {

class EnableGameObjectOnFlag : public SimpleEventBase {
 public:
  engine::Ref<engine::GameObject> defaultObject;
  engine::Ref<engine::GameObject> newObject;

  void toggleObjects();

 protected:
  void onStart() override;
  void onThisFlagChanged() override;
};

}  // namespace fennow::Events
