/*
 * Enters the SDK manager, its message receiver and the toast component in the engine's registry,
 * then adds the start-up types through RegisterStartupTypes.
 */
#include "engine/object/game_object.h"
#include "engine/scene/registry.h"
#include "engine/text/text_label.h"
#include "src/game.h"
#include "src/platform/nimb_sdk_callback.h"
#include "src/platform/nimb_sdk_manager.h"
#include "src/platform/register_platform.h"
#include "src/platform/toast_mgr.h"

namespace fennow {

void RegisterPlatformTypes() {
  using namespace NimbSDK;
  engine::ComponentRegistry& reg = engine::Registry();
  reg.Type<NimbSDKManager>("NimbSDKManager").Field("version", &NimbSDKManager::version);
  // The method is registered under its exact spelling, which callers by name have to repeat.
  reg.Type<NimbSDKCallback>("NimbSDKCallback")
      .Method("recieveMessageFromAndroid", &NimbSDKCallback::recieveMessageFromAndroid);
  reg.Type<ToastMgr>("ToastMgr").Field("toastText", &ToastMgr::toastText).Field("panel", &ToastMgr::panel);
  RegisterStartupTypes();
}

}  // namespace fennow
