/*
 * Continues the story after the dream and opens the dream itself. PostDreamEvent waits for the
 * scene to settle, then starts the closing conversation or cycles idle lines, depending on two
 * flags. DreamStartEvent is called from outside when the opening ends and hands over to narrator
 * and music.
 */
#include "src/story/events/magician_tent.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/core/background_audio_track_manager.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/story/events/event_utilities.h"
#include "src/story/events/scene_calls.h"
#include "src/ui/my_utilities.h"

namespace fennow::Events::MagicianTent {

void PostDreamEvent::onStart() {
  AfterSettling([this] {
    if (!EventUtilities::FlagExistsAndIsValue(dreamCompleteFlag, 1)) return;
    // The flag must exist as 0 to start the conversation; a missing flag goes to the cycling
    // branch.
    if (EventUtilities::FlagExistsAndIsValue(postMinigameCompleteFlag, 0)) {
      // The base class's StartDialogue looks for a DialogueObject, so this component is called
      // directly.
      if (engine::Component* show = FindRegistered(gameObject(), "MultiTargetDialogue", "dialogueId"))
        CallRegistered(*show, "StartDialogueWithID", postMinigameId);
      else engine::Log::Error("[PostDreamEvent] No MultiTargetDialogue on " + gameObject()->name + ".");
    } else {
      CyclingOn("PostDreamEvent");
    }
  });
}

void PostDreamEvent::onFlagChanged(const std::string& name) {
  if (name == postMinigameCompleteFlag && EventUtilities::FlagExistsAndIsValue(name, 1)) CyclingOn("PostDreamEvent");
}

void DreamStartEvent::DestroySelf() {
  // What follows goes through the dialogue manager and the world, not through the object being
  // destroyed.
  engine::Destroy(gameObject());
  if (auto* dialogue = Dialogue::DialogueManager::Instance())
    dialogue->StartDescription("start", Tools::MyUtilities::GetScreenCenterWorld(), {});
  else engine::Log::Error("[DreamStartEvent] No DialogueManager for the dream's opening words.");
  if (auto* tracks = engine::World::Get().FindObjectOfType<Audio::BackgroundAudioTrackManager>())
    tracks->FadeInBothSources();
}

}  // namespace fennow::Events::MagicianTent
