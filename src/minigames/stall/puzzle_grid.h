#pragma once
// The stall's grid of points, laid out inside the stall sprite with a padding on each side.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/scene/object_template.h"

namespace fennow::Minigames::Stall {

class PuzzleGrid : public engine::Component {
 public:
  // Scene fields.
  engine::ObjectTemplate stallSpace;
  int puzzleWidth = 6;
  int puzzleHeight = 4;
  float horizontalPadding = 0.5f;
  float verticalPadding = 0.5f;
  float horizontalBias = 0.01f;
  float verticalBias = 0;
  float pointScale = 0.005f;

  float spaceHorizontalSparation = 0;
  float spaceVerticalSparation = 0;

  void Awake() override;

  // Local position of the point in row i (0 at the top) and column j for a stall sprite of size
  // w x h; a single column or row sits in the middle.
  engine::Vec3 PointPosition(int row, int column, engine::Vec2 spriteSize);
};

}  // namespace fennow::Minigames::Stall
