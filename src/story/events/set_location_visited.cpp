/*
 * On waking, sets the save flag named locationName to 2, unless the save has no such flag or it is
 * 2 already.
 */
#include "src/story/events/set_location_visited.h"

#include "src/core/game_manager.h"
#include "src/core/save_manager.h"

namespace fennow::Events {

void SetLocationVisited::Awake() {
  auto* gm = GameManagement::GameManager::Instance();
  if (!gm || !gm->SaveManager) return;
  auto* save = gm->SaveManager;
  if (save->FlagExists(locationName) && save->GetFlag(locationName) != VISITED_VALUE)
    save->SetFlag(locationName, VISITED_VALUE, true);
}

}  // namespace fennow::Events
