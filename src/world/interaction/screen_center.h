#pragma once
// The world point at the middle of the screen (z 0), through the main camera.

#include "engine/core/math.h"

namespace fennow::Interaction {

engine::Vec3 ScreenCenterWorld();

}  // namespace fennow::Interaction
