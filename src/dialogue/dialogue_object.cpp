/*
 * Reopens the manager's advancing for a shown object; without a manager, nothing happens.
 */
#include "src/dialogue/dialogue_object.h"

#include "src/dialogue/dialogue_manager.h"

namespace fennow::Dialogue {

void DialogueObject::releaseLock() {
  if (DialogueManager* manager = DialogueManager::Instance()) manager->ReleaseObjectLock();
}

}  // namespace fennow::Dialogue
