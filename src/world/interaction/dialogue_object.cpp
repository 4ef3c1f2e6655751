/*
 * Runs one character's conversation as a routine: lock the hero's movement, wait for the walk, set
 * the hero's talk pose, then hand text, delay, bubble position and end callback to the dialogue
 * manager. Confirm and StartDialogueWithID both enter that routine, the latter after replacing
 * DialogueID. The dialogue file and component references are fetched once in onStart, so the
 * routine only looks up an id.
 */
#include "src/world/interaction/dialogue_object.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/core/settings.h"
#include "src/dialogue/dialogue_loader.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/world/interaction/interaction_manager.h"
#include "src/world/player/player_controller.h"
#include "src/world/player/player_walk_to.h"

namespace fennow::Interaction {

void DialogueObject::onStart() {
  dialogue = Dialogue::DialogueLoader::LoadDialogue(Dialogue::TextType::Dialogue, fileName);
  animator = gameObject()->GetComponent<engine::Animator>();
  walkTo = gameObject()->GetComponent<Player::PlayerWalkTo>();
  // Both triggers must be set, or neither listener is added. The listeners capture a Ref and
  // copies of the names, not this object.
  if (!talkAnimationTrigger.empty() && !idleAnimationTrigger.empty()) {
    engine::Ref<engine::Animator> anim = animator;
    OnInteractionStart.AddListener([anim, t = talkAnimationTrigger] {
      if (engine::Animator* a = anim.Get()) a->SetTrigger(t);
    });
    OnInteractionEnd.AddListener([anim, t = idleAnimationTrigger] {
      if (engine::Animator* a = anim.Get()) a->SetTrigger(t);
    });
  }
}

void DialogueObject::onInteraction() { StartRoutine(conversation()); }

void DialogueObject::StartDialogueWithID(const std::string& targetID) {
  DialogueID = targetID;
  StartRoutine(conversation());
  // On Confirm, Interactable::Update makes this call; a direct start has to make it here so the
  // icons hide.
  if (InteractionManager* manager = SceneInteractionManager()) manager->StartedInteraction();
}

engine::Routine DialogueObject::conversation() {
  Player::PlayerController* player = Player::PlayerController::Instance();
  if (player) player->movementEnabled = false;
  if (Player::PlayerWalkTo* walk = walkTo.Get()) co_await walk->WalkTo();
  else
    engine::Log::Error("[DialogueObject] " + gameObject()->name +
                       " has no PlayerWalkTo; talking where the hero stands.");

  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  // Looked up again because the routine may have been suspended in WalkTo and the earlier pointer
  // could be stale.
  player = Player::PlayerController::Instance();
  if (engine::Animator* hero = player ? player->gameObject()->GetComponent<engine::Animator>() : nullptr) {
    hero->SetTrigger("talk");
    // isFriend wins over the flag: a friend gets 1, otherwise theaterMinigame equal to 1 gives
    // 0.5, and anything else 0.
    float blend = 0;
    if (isFriend) blend = 1;
    else if (gm && gm->SaveManager && gm->SaveManager->FlagExists("theaterMinigame") &&
             gm->SaveManager->GetFlag("theaterMinigame") == 1)
      blend = 0.5f;
    hero->SetFloat("TalkBlend", blend);
  }
  std::string speakerName = showName ? gameObject()->name : std::string();
  // The multiplier divides the delay: 0.03 with a multiplier of 2 gives 0.015. Zero counts as 1 to
  // avoid dividing by zero.
  float delay = (gm && gm->Settings ? gm->Settings->DefaultCharacterDelay() : 0.03f) /
                (textSpeedMultiplier != 0 ? textSpeedMultiplier : 1.0f);
  engine::GameObject* anchor = bubbleAnchorPoint.Get();
  engine::Vec3 position = anchor ? anchor->transform()->position() : transform()->position();
  if (Dialogue::DialogueManager* manager = Dialogue::DialogueManager::Instance())
    manager->StartDialogue(dialogue.GetDialogueByID(DialogueID), delay, position, EndEventCallback(), gameObject(),
                           speakerName, DialogueID);
  else engine::Log::Error("[DialogueObject] No DialogueManager in the scene for '" + DialogueID + "'.");
  // Raised after the walk, so the character's talk trigger is not set while the hero is still on
  // the way.
  OnInteractionStart.Invoke();
}

}  // namespace fennow::Interaction
