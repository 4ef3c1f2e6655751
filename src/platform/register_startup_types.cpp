// Scene registration of the SDK start-up pieces and the social service.

#include "engine/scene/registry.h"
#include "src/platform/register_platform.h"

namespace fennow::NimbSDK {

void RegisterStartupTypes() {}

}  // namespace fennow::NimbSDK
