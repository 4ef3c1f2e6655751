#pragma once
// Registration pieces of the platform bridge, called from RegisterPlatformTypes().

namespace fennow::NimbSDK {
void RegisterStartupTypes();  // start-up, start buttons, panels, social service
}
namespace fennow {
using NimbSDK::RegisterStartupTypes;
}
