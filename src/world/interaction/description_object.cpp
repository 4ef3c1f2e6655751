/*
 * Asks the dialogue manager to show the description for id at the anchor's position, or at the
 * screen centre in world space when no anchor resolves, and hands it a callback that raises
 * OnInteractionEnd.
 */
#include "src/world/interaction/description_object.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/ui/my_utilities.h"

namespace fennow::Interaction {

void DescriptionObject::onInteraction() {
  engine::GameObject* anchor = bubbleAnchorPoint.Get();
  engine::Vec3 position = anchor ? anchor->transform()->position() : Tools::MyUtilities::GetScreenCenterWorld();
  // Fires before the description is requested, so start listeners run first.
  OnInteractionStart.Invoke();
  if (Dialogue::DialogueManager* manager = Dialogue::DialogueManager::Instance())
    manager->StartDescription(id, position, EndEventCallback());
  else engine::Log::Error("[DescriptionObject] No DialogueManager in the scene for '" + id + "'.");
}

}  // namespace fennow::Interaction
