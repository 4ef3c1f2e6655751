#pragma once
// The older name of the same idle-animation prop, kept for the scenes that use it.

#include "src/presentation/background/simple_bg_object_animator.h"

namespace fennow::Background {

class OldBGObjectAnimator : public SimpleBGObjectAnimator {};

}  // namespace fennow::Background
