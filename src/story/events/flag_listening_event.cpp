/*
 * Connects derived events to the save manager's flag changes and gives them shared ways to act on
 * their object's dialogue. Start subscribes and then calls onStart; from then on each change
 * arrives in onFlagChanged with the flag's name, until OnDestroy removes the listener. The
 * dialogue helpers find components by registered name and log an error under the caller's name if
 * none is found.
 */
#include "src/story/events/flag_listening_event.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/story/events/scene_calls.h"

namespace fennow::Events {

void FlagListeningEvent::Start() {
  auto* gm = GameManagement::GameManager::Instance();
  if (gm && gm->SaveManager) {
    // The callback holds a bare this pointer, so the listener must not outlive the component;
    // OnDestroy removes it.
    listener = gm->SaveManager->OnFlagChange.Subscribe([this](const std::string& n) { onFlagChanged(n); });
    subscribed = true;
  }
  // Called even without a save manager, in which case no flag changes will arrive.
  onStart();
}

void FlagListeningEvent::OnDestroy() {
  auto* gm = GameManagement::GameManager::Instance();
  if (subscribed && gm && gm->SaveManager) gm->SaveManager->OnFlagChange.Unsubscribe(listener);
  subscribed = false;
}

void FlagListeningEvent::AfterSettling(std::function<void()> then) {
  // The function is a by-value parameter, so it moves into the coroutine's frame and is still
  // there after both waits.
  StartRoutine([](std::function<void()> fn) -> engine::Routine {
    co_await engine::EndOfFrame();
    co_await engine::EndOfFrame();
    fn();
  }(std::move(then)));
}

void FlagListeningEvent::SetDialogueId(const std::string& id, const char* who) {
  if (engine::Component* dialogue = FindRegistered(gameObject(), "DialogueObject", "DialogueID"))
    SetRegisteredField(*dialogue, "DialogueID", id);
  else engine::Log::Error(std::string("[") + who + "] No DialogueObject on " + gameObject()->name + ".");
}

void FlagListeningEvent::EnableCycler(const char* who) {
  if (engine::Component* cycler = FindRegistered(gameObject(), "DialogueCycler"))
    SetRegisteredField(*cycler, "Enabled", true);
  else engine::Log::Error(std::string("[") + who + "] No DialogueCycler on " + gameObject()->name + ".");
}

void FlagListeningEvent::CyclingOn(const char* who) {
  engine::Component* cycler = FindRegistered(gameObject(), "DialogueCycler");
  if (!cycler) {
    engine::Log::Error(std::string("[") + who + "] No DialogueCycler on " + gameObject()->name + ".");
    return;
  }
  // Switched on before the step, so that CycleId runs on an enabled cycler.
  SetRegisteredField(*cycler, "Enabled", true);
  CallRegistered(*cycler, "CycleId");
}

void FlagListeningEvent::StartDialogue(const std::string& id, const char* who) {
  if (engine::Component* dialogue = FindRegistered(gameObject(), "DialogueObject", "DialogueID"))
    CallRegistered(*dialogue, "StartDialogueWithID", id);
  else engine::Log::Error(std::string("[") + who + "] No DialogueObject on " + gameObject()->name + ".");
}

}  // namespace fennow::Events
