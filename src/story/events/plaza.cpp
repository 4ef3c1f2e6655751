/*
 * Changes what three plaza characters say as save flags change. Each event catches up in onStart
 * with flags set before the scene opened, and its flag callback handles changes made while the
 * scene runs. The dialogue components are reached by registered name through FindRegistered and
 * SetRegisteredField, so this code needs none of their headers.
 */
#include "src/story/events/plaza.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/presentation/background/carpet_shake.h"
#include "src/story/events/event_utilities.h"
#include "src/story/events/scene_calls.h"

namespace fennow::Events::Plaza {

namespace {
// Asks for the DialogueID field too, so a component whose type name merely ends in DialogueObject
// is passed over. who only labels the error.
void SetDialogueIdOn(engine::GameObject* go, const std::string& id, const char* who) {
  if (engine::Component* dialogue = FindRegistered(go, "DialogueObject", "DialogueID"))
    SetRegisteredField(*dialogue, "DialogueID", id);
  else engine::Log::Error(std::string("[") + who + "] No DialogueObject on " + go->name + ".");
}
}  // namespace

void BertolPlazaEvent::onStart() {
  if (FlagIsSet()) switchDialogue();
}

void BertolPlazaEvent::onThisFlagChanged() { switchDialogue(); }

void BertolPlazaEvent::switchDialogue() {
  SetDialogueIdOn(gameObject(), targetId, "BertolPlazaEvent");
  // The cycler is optional: its absence is not logged, unlike that of the dialogue.
  if (engine::Component* cycler = FindRegistered(gameObject(), "DialogueCycler"))
    SetRegisteredField(*cycler, "Enabled", true);
}

void PankratiEvent::onStart() {
  // The order matters: once the carpets are caught, neither the dream tea nor the sneeze counts.
  if (!EventUtilities::FlagExistsAndIsValue(minigameCompleteFlag, 0)) {
    if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetFloat("Blend", 1);
    return;
  }
  if (EventUtilities::FlagExistsAndIsValue(hasDreamTeaFlag, 1)) {
    SetDialogueId(hasDreamTeaId, "PankratiEvent");
    if (Background::CarpetShake* shake = carpetShake.Get()) shake->ActivateCarpets();
    return;
  }
  if (EventUtilities::FlagExistsAndIsValue(carpetAwakenFlag, 1)) {
    wakeCarpets();
    return;
  }
  // Reached only when the game flag is 0 and neither the tea flag nor the carpets flag is 1. Each
  // earlier exit leaves listening false, so later flag changes are ignored.
  listening = true;
}

void PankratiEvent::onFlagChanged(const std::string& name) {
  if (listening && name == carpetAwakenFlag && EventUtilities::FlagExistsAndIsValue(name, 1)) {
    // Cleared first, so a second report of the flag does not wake the carpets again.
    listening = false;
    wakeCarpets();
  }
}

void PankratiEvent::wakeCarpets() {
  if (engine::Component* cycler = FindRegistered(gameObject(), "DialogueCycler")) {
    // The new list goes in before CycleId is called, so that call finds the panic lines in place.
    SetRegisteredField(*cycler, "dialogueIds", carpetAwakeCycleIds);
    CallRegistered(*cycler, "CycleId");
  } else {
    engine::Log::Error("[PankratiEvent] No DialogueCycler on " + gameObject()->name + ".");
  }
  if (Background::CarpetShake* shake = carpetShake.Get()) shake->ActivateCarpets();
}

void TarPlazaEvent::onStart() {
  // Gone to the meadow: he is not in the plaza any more.
  if (FlagIsSet()) engine::Destroy(gameObject());
}

// Leaves him in the plaza with the new id for the rest of this visit; only the check in onStart
// removes him.
void TarPlazaEvent::onThisFlagChanged() { SetDialogueIdOn(gameObject(), targetId, "TarPlazaEvent"); }

}  // namespace fennow::Events::Plaza
