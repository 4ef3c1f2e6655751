/*
 * Plays a list of speaker steps by chaining DialogueObject conversations. conversation copies the
 * chosen list, waits for the hero's walk and starts step 0. A target's OnInteractionEnd,
 * subscribed in onStart, launches nextSpeaker, which starts the following step or closes the whole
 * exchange. currentSentence and currentDialogue carry the position from one routine to the next. A
 * speaker must be in targetList for its end to advance the chain.
 */
#include "src/world/interaction/multi_target_dialogue.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "src/world/interaction/dialogue_object.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/player/player_controller.h"
#include "src/world/player/player_walk_to.h"

namespace fennow::Interaction {

void MultiTargetDialogue::onStart() {
  playerWalkTo = gameObject()->GetComponent<Player::PlayerWalkTo>();
  engine::Ref<MultiTargetDialogue> self(this);
  for (const auto& ref : targetList)
    if (DialogueObject* target = ref.Get())
      target->OnInteractionEnd.AddListener([self] {
        if (MultiTargetDialogue* live = self.Get()) live->StartRoutine(live->nextSpeaker());
      });
}

// The first match wins when names repeat. The pointer refers into dialogues, so it is valid only
// while that vector is unchanged.
const MultiTargetDialogueDictionary* MultiTargetDialogue::find(const std::string& id) const {
  for (const auto& entry : dialogues)
    if (entry.Name == id) return &entry;
  return nullptr;
}

void MultiTargetDialogue::onInteraction() {
  const MultiTargetDialogueDictionary* entry = find(dialogueId);
  if (!entry || entry->sentences.empty()) {
    // Nothing starts: the hero keeps control and the icons come back once the press is over.
    engine::Log::Error("Could not find the id " + dialogueId + " in the list of dialogues.");
    StartRoutine(refuse());
    return;
  }
  StartRoutine(conversation(entry));
}

void MultiTargetDialogue::StartDialogueWithID(const std::string& targetID) {
  dialogueId = targetID;
  onInteraction();
  if (InteractionManager* manager = SceneInteractionManager()) manager->StartedInteraction();
}

engine::Routine MultiTargetDialogue::refuse() {
  // Callers run StartedInteraction right after onInteraction returns. Finishing before that would
  // be undone by it and leave the icons hidden.
  co_await engine::EndOfFrame();
  if (InteractionManager* manager = SceneInteractionManager()) manager->FinishedInteraction();
}

engine::Routine MultiTargetDialogue::conversation(const MultiTargetDialogueDictionary* entry) {
  // Copied before the first co_await, because entry points into dialogues and the walk may give
  // that vector time to change.
  std::vector<MultiTargetDialogueSentence> steps = entry->sentences;
  if (Player::PlayerController* player = Player::PlayerController::Instance()) player->movementEnabled = false;
  OnInteractionStart.Invoke();
  if (Player::PlayerWalkTo* walk = playerWalkTo.Get()) co_await walk->WalkTo();
  if (Player::PlayerController* player = Player::PlayerController::Instance()) player->IsInMultiTargetDialogue = true;
  currentSentence = 0;
  currentDialogue = std::move(steps);
  running = true;
  if (DialogueObject* target = currentDialogue[0].Target.Get())
    target->StartDialogueWithID(currentDialogue[0].DialogueId);
  else engine::Log::Error("[MultiTargetDialogue] Step 0 of '" + dialogueId + "' has no speaker.");
}

engine::Routine MultiTargetDialogue::nextSpeaker() {
  // The end event may arrive while the hero is still held, so the next part waits for movement to
  // return. A missing player also ends the wait, which would otherwise never finish.
  co_await engine::WaitUntil([] {
    Player::PlayerController* player = Player::PlayerController::Instance();
    return !player || player->MovementEnabled();
  });
  ++currentSentence;
  // With two steps, indexes 0 and 1 speak; the second end raises currentSentence to 2, which fails
  // this test and leads to the closing part.
  if (currentSentence < static_cast<int>(currentDialogue.size())) {
    const MultiTargetDialogueSentence& step = currentDialogue[static_cast<std::size_t>(currentSentence)];
    if (DialogueObject* target = step.Target.Get()) {
      target->StartDialogueWithID(step.DialogueId);
      co_return;
    }
    // A step without a speaker ends the conversation here; later steps are not tried.
    engine::Log::Error("[MultiTargetDialogue] Step " + std::to_string(currentSentence) + " of '" + dialogueId +
                       "' has no speaker.");
  }
  Player::PlayerController* player = Player::PlayerController::Instance();
  if (player) {
    if (auto* hero = player->gameObject()->GetComponent<engine::Animator>()) {
      // Clears a talk trigger that has not been consumed, so it cannot pull the hero back into
      // talking after idle.
      hero->ResetTrigger("talk");
      hero->SetTrigger("idle");
    }
    player->IsInMultiTargetDialogue = false;
  }
  // Cleared before the event, so listeners that ask IsRunning see the conversation as over.
  running = false;
  OnInteractionEnd.Invoke();
}

}  // namespace fennow::Interaction
