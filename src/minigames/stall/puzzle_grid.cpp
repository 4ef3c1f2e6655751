/*
 * Spawns one object per grid point under the stall's transform when the component wakes. Awake
 * measures the stall's sprite, stores the two spacings, then walks the rows and columns and asks
 * PointPosition for each place. PointPosition works out its own steps from the scene fields and
 * the size it is given, so the stored spacings do not move the points.
 */
#include "src/minigames/stall/puzzle_grid.h"

#include <string>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"

namespace fennow::Minigames::Stall {

namespace {
// The spacing of n points over a length; with one point there is nothing to divide.
float Spacing(float length, int count, const char* axis) {
  if (count > 1) return length / static_cast<float>(count - 1);
  engine::Log::Warning(std::string("[PuzzleGrid] A grid ") + axis + " of " + std::to_string(count) +
                       " has no spacing; its points sit in the middle.");
  return 0;
}
}  // namespace

engine::Vec3 PuzzleGrid::PointPosition(int row, int column, engine::Vec2 size) {
  float a = size.x - 2 * horizontalPadding;
  float b = size.y - 2 * verticalPadding;
  float sx = puzzleWidth > 1 ? a / static_cast<float>(puzzleWidth - 1) : 0;
  float sy = puzzleHeight > 1 ? b / static_cast<float>(puzzleHeight - 1) : 0;
  float x = puzzleWidth > 1 ? horizontalBias + static_cast<float>(column) * sx - a / 2 : horizontalBias;
  float y = puzzleHeight > 1 ? verticalBias + b / 2 - static_cast<float>(row) * sy : verticalBias;
  return {x, y, 1};
}

void PuzzleGrid::Awake() {
  auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  engine::Vec2 size = renderer && renderer->sprite() ? renderer->sprite()->size() : engine::Vec2{};
  if (puzzleWidth < 1 || puzzleHeight < 1) {
    engine::Log::Error("[PuzzleGrid] A grid of " + std::to_string(puzzleWidth) + " x " + std::to_string(puzzleHeight) +
                       " has no points.");
    return;
  }
  spaceHorizontalSparation = Spacing(size.x - 2 * horizontalPadding, puzzleWidth, "width");
  spaceVerticalSparation = Spacing(size.y - 2 * verticalPadding, puzzleHeight, "height");
  if (!stallSpace) {
    engine::Log::Error("[PuzzleGrid] No grid point template.");
    return;
  }
  for (int i = 0; i < puzzleHeight; ++i)
    for (int j = 0; j < puzzleWidth; ++j) {
      engine::GameObject* point = engine::Instantiate(stallSpace, transform());
      if (!point) return;
      point->SetActive(true);
      point->name = "Space_" + std::to_string(i) + "_" + std::to_string(j);
      point->transform()->SetLocalPosition(PointPosition(i, j, size));
      point->transform()->SetLocalScale({pointScale, pointScale, 1});
    }
}

}  // namespace fennow::Minigames::Stall
