/*
 * Compares a save flag with a value through the game manager's save manager, answering false if
 * either manager is absent.
 */
#include "src/story/events/event_utilities.h"

#include "src/core/game_manager.h"
#include "src/core/save_manager.h"

namespace fennow::Events {

bool EventUtilities::FlagExistsAndIsValue(const std::string& flag, int value) {
  auto* gm = GameManagement::GameManager::Instance();
  if (!gm || !gm->SaveManager) return false;
  // Tested first so that asking for value 0 is not true of a missing flag.
  if (!gm->SaveManager->FlagExists(flag)) return false;
  return gm->SaveManager->GetFlag(flag) == value;
}

}  // namespace fennow::Events
