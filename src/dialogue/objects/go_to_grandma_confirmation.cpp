/*
 * Puts the question up and waits for a button. One answer changes the scene, the other releases
 * the lock and moves the conversation on; fading the prompt out is left to onHide.
 */
#include "src/dialogue/objects/go_to_grandma_confirmation.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "src/core/game_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/ui/pop_up_prompt.h"

namespace fennow::Dialogue::Objects {

void GoToGrandmaConfirmation::Awake() {
  popUpPrompt = gameObject()->GetComponent<UI::PopUpPrompt>();
  if (!popUpPrompt.Get())
    engine::Log::Error("[GoToGrandmaConfirmation] " + gameObject()->Path() + " has no PopUpPrompt.");
}

void GoToGrandmaConfirmation::onInvoke() {
  // The lock stays held while the prompt is up. Without a prompt there is no button to press, so
  // it is released at once.
  if (UI::PopUpPrompt* prompt = popUpPrompt.Get()) prompt->FadeInAndSetFocused();
  else releaseLock();
}

void GoToGrandmaConfirmation::onHide() {
  if (UI::PopUpPrompt* prompt = popUpPrompt.Get()) prompt->FadeOutAndUnfocus();
}

void GoToGrandmaConfirmation::GoToGrandma() {
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (gm && gm->SceneTransition) gm->SceneTransition->TransitionToScene(grandmaScene);
}

void GoToGrandmaConfirmation::HidePrompt() {
  // The lock goes first, so that the advance isn't asked for while this object still holds it.
  releaseLock();
  if (DialogueManager* manager = DialogueManager::Instance()) manager->AdvanceDialogue();
}

}  // namespace fennow::Dialogue::Objects
