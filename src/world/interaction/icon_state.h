/*
 * Names the three display states that InteractionIcon switches between.
 */
#pragma once

namespace fennow::Interaction {

enum class IconState : int { Hidden = 0, Available = 1, Focused = 2 };

}  // namespace fennow::Interaction
