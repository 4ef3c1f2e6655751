/*
 * Handles the talk that follows a won minigame, judged from two save flags. Check looks at them
 * once after the scene has settled, and OnFlagChange reacts when postMinigameCompleteFlag becomes
 * 1 later. Subclasses add their own effects through onMinigameComplete and onBothFlagsSet.
 */
#include "src/story/events/post_minigame_dialogue.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/story/events/event_utilities.h"
#include "src/story/events/scene_calls.h"

namespace fennow::Events {

void PostMinigameDialogue::Start() {
  // The component is passed as an argument, not captured: parameters are kept in the coroutine's
  // frame, while captures would vanish with this temporary lambda as the routine waits.
  StartRoutine([](PostMinigameDialogue* self) -> engine::Routine {
    // Twice, so every other component of the scene has had its first frame.
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    self->Check();
  }(this));
  auto* gm = GameManagement::GameManager::Instance();
  if (gm && gm->SaveManager) {
    listener = gm->SaveManager->OnFlagChange.Subscribe([this](const std::string& n) { OnFlagChange(n); });
    subscribed = true;
  }
}

void PostMinigameDialogue::OnDestroy() {
  auto* gm = GameManagement::GameManager::Instance();
  // The callback holds this, so it must go before the component does. subscribed stays false if
  // Start found no save manager.
  if (subscribed && gm && gm->SaveManager) gm->SaveManager->OnFlagChange.Unsubscribe(listener);
  subscribed = false;
}

void PostMinigameDialogue::Check() {
  if (!EventUtilities::FlagExistsAndIsValue(minigameCompleteFlag, 1)) return;
  // With the minigame flag at 1, a second flag at 0 starts the talk, while 1 leads to the else
  // branch and the idle lines.
  if (EventUtilities::FlagExistsAndIsValue(postMinigameCompleteFlag, 0)) {
    onMinigameComplete();
    if (engine::Component* dialogue = FindRegistered(gameObject(), "DialogueObject", "DialogueID"))
      CallRegistered(*dialogue, "StartDialogueWithID", postMinigameDialogueId);
    else engine::Log::Error("[PostMinigameDialogue] No dialogue on " + gameObject()->name + ".");
  } else {
    onBothFlagsSet();
    setDialogueCycling();
  }
}

void PostMinigameDialogue::OnFlagChange(const std::string& name) {
  if (name != postMinigameCompleteFlag || !EventUtilities::FlagExistsAndIsValue(name, 1)) return;
  setDialogueCycling();
  onBothFlagsSet();
}

void PostMinigameDialogue::setDialogueCycling() {
  // Turns off only the cycling; the onBothFlagsSet hook runs either way.
  if (!setDialogueCycleAfterDialogue) return;
  engine::Component* cycler = FindRegistered(gameObject(), "DialogueCycler");
  if (!cycler) {
    engine::Log::Error("[PostMinigameDialogue] No DialogueCycler on " + gameObject()->name + ".");
    return;
  }
  SetRegisteredField(*cycler, "Enabled", true);
  CallRegistered(*cycler, "CycleId");
}

}  // namespace fennow::Events
