#pragma once
// The five facings the hero's walk and transition clips are drawn for.

namespace fennow::Player {

enum class AnimationDirection : int { Up = 0, DiagonalUp = 1, Horizontal = 2, DiagonalDown = 3, Down = 4 };

}  // namespace fennow::Player
