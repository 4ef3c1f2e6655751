#pragma once
// The West Forest: Otto by his broken lift, Otto at home, and the map post.

#include <string>

#include "engine/object/handle.h"
#include "src/story/events/simple_event_base.h"

namespace engine {
class GameObject;
}

namespace fennow::Events::WestForest {

// Otto at home: his idle lines once he has thanked the hero.
class OttoHouseEvent : public SimpleEventBase {
 protected:
  void onStart() override;
  void onThisFlagChanged() override;
};

// Otto in the forest: waits by the lift once he has asked for help, and has gone home (the
// entrance shown, the lift's description gone) once the gears turn again.
class OttoWestForestEvent : public SimpleEventBase {
 public:
  std::string targetId;
  std::string goToHouseFlag;
  engine::Ref<engine::GameObject> entranceToHouse;
  engine::Ref<engine::GameObject> ladderDescription;

 protected:
  void onStart() override;
  void onThisFlagChanged() override;

 private:
  void switchDialogue();
};

// The overgrown map post: opens once the hero has the town map.
class WestForestMapEvent : public SimpleEventBase {
 public:
  void EnableMap();

 protected:
  void onStart() override;
  void onThisFlagChanged() override;
};

}  // namespace fennow::Events::WestForest
