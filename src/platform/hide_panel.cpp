/*
 * Deactivates the game object that the component sits on.
 */
#include "src/platform/hide_panel.h"

#include "engine/object/game_object.h"

namespace fennow::NimbSDK {

void HidePanel::DeActive() { gameObject()->SetActive(false); }

}  // namespace fennow::NimbSDK
