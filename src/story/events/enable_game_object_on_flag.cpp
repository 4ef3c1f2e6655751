/*
 * Hides one object and shows another through a single step shared by the start check and the flag
 * change.
 */
#include "src/story/events/enable_game_object_on_flag.h"

#include "engine/object/game_object.h"

namespace fennow::Events {

void EnableGameObjectOnFlag::onStart() {
  if (FlagIsSet()) toggleObjects();
}

void EnableGameObjectOnFlag::onThisFlagChanged() { toggleObjects(); }

// Sets fixed states and does not flip them, so a second call changes nothing back.
void EnableGameObjectOnFlag::toggleObjects() {
  if (engine::GameObject* d = defaultObject.Get()) d->SetActive(false);
  if (engine::GameObject* n = newObject.Get()) n->SetActive(true);
}

}  // namespace fennow::Events
