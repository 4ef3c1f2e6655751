/*
 * Brings two Ottos and a map post into line with save flags, at scene start and when a flag
 * changes. The dialogue cycler is driven by registered name, while DialogueObject,
 * DescriptionObject and MapSpot are used as C++ types. Before a description is destroyed, it is
 * taken off the interaction manager and its icon is hidden.
 */
#include "src/story/events/west_forest.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/story/events/event_utilities.h"
#include "src/story/events/scene_calls.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/interaction/map_spot.h"

namespace fennow::Events::WestForest {

namespace {

// Logs a missing cycler under the caller's label and still returns null, so callers have to test
// the result. go must not be null, as its name goes into the error.
engine::Component* cyclerOf(engine::GameObject* go, const char* who) {
  engine::Component* cycler = FindRegistered(go, "DialogueCycler");
  if (!cycler) engine::Log::Error(std::string("[") + who + "] No DialogueCycler on " + go->name + ".");
  return cycler;
}

}  // namespace

void OttoHouseEvent::onStart() {
  if (!FlagIsSet()) return;
  if (engine::Component* cycler = cyclerOf(gameObject(), "OttoHouseEvent")) {
    SetRegisteredField(*cycler, "Enabled", true);
    CallRegistered(*cycler, "CycleId");
  }
}

// Only switches the cycler on; unlike onStart, it does not ask for a line with CycleId.
void OttoHouseEvent::onThisFlagChanged() {
  if (engine::Component* cycler = cyclerOf(gameObject(), "OttoHouseEvent"))
    SetRegisteredField(*cycler, "Enabled", true);
}

void OttoWestForestEvent::onStart() {
  // This value is tested before flagName, so it wins when both hold and the dialogue switch is
  // skipped.
  if (EventUtilities::FlagExistsAndIsValue(goToHouseFlag, 2)) {
    // Otto has gone home: his door is in the trunk now, and the lift works again.
    if (engine::GameObject* entrance = entranceToHouse.Get()) entrance->SetActive(true);
    if (engine::GameObject* ladder = ladderDescription.Get()) {
      if (auto* description = ladder->GetComponent<Interaction::DescriptionObject>()) {
        // The manager is told while the description still exists, since destroying the ladder
        // takes the component with it.
        if (auto* manager = Interaction::Interactable::SceneInteractionManager())
          manager->RemoveInteractable(description);
        description->HideInterationIcon();
      }
      engine::Destroy(ladder);
    }
    // Otto is deactivated, not destroyed as the ladder is.
    gameObject()->SetActive(false);
  } else if (FlagIsSet()) {
    switchDialogue();
  }
}

void OttoWestForestEvent::onThisFlagChanged() { switchDialogue(); }

void OttoWestForestEvent::switchDialogue() {
  // A missing dialogue is an error; the cycler below is optional and its absence is silent.
  if (auto* dialogue = gameObject()->GetComponent<Interaction::DialogueObject>()) dialogue->DialogueID = targetId;
  else engine::Log::Error("[OttoWestForestEvent] No DialogueObject on " + gameObject()->name + ".");
  if (engine::Component* cycler = FindRegistered(gameObject(), "DialogueCycler"))
    SetRegisteredField(*cycler, "Enabled", true);
}

void WestForestMapEvent::onStart() {
  if (FlagIsSet()) EnableMap();
}

void WestForestMapEvent::onThisFlagChanged() { EnableMap(); }

void WestForestMapEvent::EnableMap() {
  if (auto* post = gameObject()->GetComponent<Interaction::MapSpot>()) post->SetEnabled(true);
  if (auto* description = gameObject()->GetComponent<Interaction::DescriptionObject>()) {
    if (auto* manager = Interaction::Interactable::SceneInteractionManager()) manager->RemoveInteractable(description);
    description->HideInterationIcon();
    // Only the description component goes, not the object, because the MapSpot just enabled sits
    // on the same object.
    engine::Destroy(description);
  }
}

}  // namespace fennow::Events::WestForest
