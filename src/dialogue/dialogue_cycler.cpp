/*
 * Writes the next id from a list into the dialogue, description or multi-target component found on
 * the same object. Awake looks the three up and CycleId writes to the first one present, in that
 * order. currentIndex names the id to be written next, so it is already one ahead of the id in
 * use.
 */
#include "src/dialogue/dialogue_cycler.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "src/world/interaction/description_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "src/world/interaction/multi_target_dialogue.h"

namespace fennow::Dialogue {

void DialogueCycler::Awake() {
  dialogueObject = gameObject()->GetComponent<Interaction::DialogueObject>();
  descriptionObject = gameObject()->GetComponent<Interaction::DescriptionObject>();
  multiTargetDialogue = gameObject()->GetComponent<Interaction::MultiTargetDialogue>();
  if (!dialogueObject.Get() && !descriptionObject.Get() && !multiTargetDialogue.Get())
    engine::Log::Error("[DialogueCycler] Could not find an component to cycle.");
  if (dialogueIds.empty()) engine::Log::Error("[DialogueCycler] No ids have been added to the cycle list.");
}

void DialogueCycler::Start() { StartRoutine(startRandom()); }

engine::Routine DialogueCycler::startRandom() {
  // Waits out the frame, then picks the start; CycleId writes that id at once and moves the index
  // on.
  co_await engine::EndOfFrame();
  if (StartRandom && !dialogueIds.empty()) {
    currentIndex = engine::Random::Range(0, static_cast<int>(dialogueIds.size()));
    CycleId();
  }
}

void DialogueCycler::CycleId() {
  if (!Enabled) return;
  if (dialogueIds.empty()) {
    engine::Log::Error("[DialogueCycler] No ids have been added to the cycle list.");
    return;
  }
  // ChangeIds swaps the list without touching currentIndex, so an index beyond a shorter list
  // restarts at 0.
  if (currentIndex < 0 || currentIndex >= static_cast<int>(dialogueIds.size())) currentIndex = 0;
  const std::string& id = dialogueIds[static_cast<std::size_t>(currentIndex)];
  if (Interaction::DialogueObject* d = dialogueObject.Get()) d->DialogueID = id;
  else if (Interaction::DescriptionObject* d = descriptionObject.Get()) d->id = id;
  else if (Interaction::MultiTargetDialogue* m = multiTargetDialogue.Get()) m->dialogueId = id;
  else engine::Log::Error("[DialogueCycler] Could not find an component to cycle.");
  // Wraps at the end: with three ids, index 2 gives (2 + 1) % 3 = 0.
  currentIndex = (currentIndex + 1) % static_cast<int>(dialogueIds.size());
}

}  // namespace fennow::Dialogue
