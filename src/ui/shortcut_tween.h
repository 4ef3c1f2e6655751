#pragma once
// Kept for older includes: the interface lives in i_shortcut_tween.h.

#include "src/ui/i_shortcut_tween.h"
