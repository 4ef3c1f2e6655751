/*
 * Filters the save manager's flag reports down to one flag and passes them to a subclass. Start
 * subscribes before it calls onStart, so the listener is in place if onStart itself changes the
 * flag; with no save manager, onStart still runs.
 */
#include "src/story/events/simple_event_base.h"

#include "engine/core/log.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/story/events/event_utilities.h"

namespace fennow::Events {

bool SimpleEventBase::FlagIsSet() const { return EventUtilities::FlagExistsAndIsValue(flagName, 1); }

void SimpleEventBase::Start() {
  auto* gm = GameManagement::GameManager::Instance();
  if (gm && gm->SaveManager) {
    listener = gm->SaveManager->OnFlagChange.Subscribe([this](const std::string& name) { OnFlagChange(name); });
    subscribed = true;
  }
  onStart();
}

void SimpleEventBase::OnDestroy() {
  auto* gm = GameManagement::GameManager::Instance();
  // The stored callback points at this component, so it is removed before the component goes.
  if (subscribed && gm && gm->SaveManager) gm->SaveManager->OnFlagChange.Unsubscribe(listener);
  subscribed = false;
}

void SimpleEventBase::OnFlagChange(const std::string& name) {
  if (name == flagName) onThisFlagChanged();
}

void SimpleEventBase::onThisFlagChanged() {
  engine::Log::Warning("[SimpleEventBase] 'OnThisFlagChanged()' has not been overwritten and will do nothing.");
}

}  // namespace fennow::Events
