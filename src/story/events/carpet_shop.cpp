/*
 * Picks the dialogue id on its object from two save flags, once at start and again when the wool
 * flag changes.
 */
#include "src/story/events/carpet_shop.h"

#include "src/story/events/event_utilities.h"

namespace fennow::Events::CarpetShop {

void CarpetShopMalotesEvent::onStart() {
  // hasWoolFlag must exist with value 0; a missing flag fails this test.
  if (EventUtilities::FlagExistsAndIsValue(hasTalkedFlag, 1) && EventUtilities::FlagExistsAndIsValue(hasWoolFlag, 0))
    SetDialogueId(hasTalkedId, "CarpetShopMalotesEvent");
}

void CarpetShopMalotesEvent::onFlagChanged(const std::string& name) {
  if (name == hasWoolFlag && EventUtilities::FlagExistsAndIsValue(name, 1))
    SetDialogueId(hasWoolId, "CarpetShopMalotesEvent");
}

}  // namespace fennow::Events::CarpetShop
