/*
 * Brings the marketplace characters and the plaza gate in line with the save flags. The gate is
 * settled once at start. Wren and the postmaster choose a conversation at start, with started
 * dialogues held until the scene has settled, and switch to cycling when a later flag change
 * reports their last stage.
 */
#include "src/story/events/marketplace.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/background_audio_track_manager.h"
#include "src/story/events/event_utilities.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/interaction/level_transition.h"

namespace fennow::Events::Marketplace {

using EventUtilities = Events::EventUtilities;

void MarketplaceToPlazaEvent::onStart() {
  if (!FlagIsSet()) return;
  if (auto* exit = gameObject()->GetComponent<Interaction::LevelTransition>()) exit->SetEnabled(true);
  if (auto* description = gameObject()->GetComponent<Interaction::DescriptionObject>()) {
    // Taken off the manager's list before Destroy, so the list does not keep a pointer to a
    // destroyed component.
    if (auto* manager = Interaction::Interactable::SceneInteractionManager()) manager->RemoveInteractable(description);
    description->HideInterationIcon();
    engine::Destroy(description);
  }
}

void MarketplaceWrenEvent::onStart() {
  AfterSettling([this] {
    if (!EventUtilities::FlagExistsAndIsValue(minigameCompleteFlag, 1)) return;
    // Only an existing flag at 0 starts the thanks and the music; a missing flag leads to cycling.
    if (EventUtilities::FlagExistsAndIsValue(postMinigameCompleteFlag, 0)) {
      StartDialogue(postMinigameId, "MarketplaceWrenEvent");
      if (auto* tracks = engine::World::Get().FindObjectOfType<Audio::BackgroundAudioTrackManager>())
        tracks->FadeInBothSources();
    } else {
      CyclingOn("MarketplaceWrenEvent");
    }
  });
}

void MarketplaceWrenEvent::onFlagChanged(const std::string& name) {
  if (name == postMinigameCompleteFlag && EventUtilities::FlagExistsAndIsValue(name, 1))
    CyclingOn("MarketplaceWrenEvent");
}

void PostOfficeEvents::onStart() {
  // The finished stage is tested first, so with this flag at 2 and the list flag at 1, the
  // finished id wins.
  if (EventUtilities::FlagExistsAndIsValue(minigameCompleteFlag, 2)) {
    SetDialogueId(finishedMinigameId, "PostOfficeEvents");
    // Only the switch is turned on, without a cycle step, so the id set just above stays in place;
    // the later change to 2 uses CyclingOn, which also steps.
    EnableCycler("PostOfficeEvents");
  } else if (EventUtilities::FlagExistsAndIsValue(hasMangaListFlag, 1)) {
    SetDialogueId(hasMangaListID, "PostOfficeEvents");
  }
  // At stage 1 the test for 2 above has failed, so the list id may already be set when this starts
  // the thanks by their own id.
  AfterSettling([this] {
    if (EventUtilities::FlagExistsAndIsValue(minigameCompleteFlag, 1))
      StartDialogue(postMinigameID, "PostOfficeEvents");
  });
}

void PostOfficeEvents::onFlagChanged(const std::string& name) {
  if (name == minigameCompleteFlag && EventUtilities::FlagExistsAndIsValue(name, 2)) CyclingOn("PostOfficeEvents");
}

}  // namespace fennow::Events::Marketplace
