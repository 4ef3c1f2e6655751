/*
 * Both handlers forward directly to the device layer, without checks or state.
 */
#include "src/ui/demo_buttons.h"

#include "engine/device/device.h"

namespace fennow::Demo {

void ReturnToMainMenuButton::GoToScene() { engine::Device::Quit(); }

void WishlistButton::OpenStorePage() { engine::Device::OpenUrl(storePageURL); }

}  // namespace fennow::Demo
