#pragma once
// One stamp of a picture: where it belongs, where it lies now, and its look (plain, hovered,
// selected, a neighbour of the selected one, or faded because it cannot be swapped with it).

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/material.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

#include <memory>

namespace fennow::Minigames::Stamps {

struct GridPlace {
  int x = 0;  // column
  int y = 0;  // row
  bool operator==(const GridPlace&) const = default;
};

class PuzzleStamp : public engine::Component {
 public:
  // Scene fields.
  engine::Material defaultMaterial;
  engine::Material hoverMaterial;
  engine::Material selectedMaterial;
  engine::Material neighborMaterial;
  engine::Material fadeMaterial;
  float colliderHorizontalMargin = 0;
  float colliderVerticalMargin = 0;

  int xTarget = 0, yTarget = 0;
  int currentX = 0, currentY = 0;
  bool markedAsNeighbor = false;
  bool markedAsFaded = false;
  engine::SpriteRenderer* spriteRenderer = nullptr;

  void Awake() override { StartSequence(); }

  void StartSequence();
  void SetTargetLocation(GridPlace p);
  void SetCurrentLocation(GridPlace p);
  GridPlace GetCurrentLocation() const { return {currentX, currentY}; }
  GridPlace GetTargetLocation() const { return {xTarget, yTarget}; }
  bool isSolved() const { return currentX == xTarget && currentY == yTarget; }
  bool IsNeighbor() const { return markedAsNeighbor; }
  bool IsFaded() const { return markedAsFaded; }

  void SetSprite(std::shared_ptr<engine::Sprite> sprite);
  void RevealStamp();
  void RepositionAtTop(int distance);
  void SetPosition(engine::Vec3 local);
  engine::Vec2 GetSpriteSize();
  void SwapWithPiece(PuzzleStamp* other, float swapTime);

  void SetHoverMaterial();
  void SetDefaultMaterial();
  void SetSelectedMaterial();
  void SetNeighborMaterial();
  void SetFadeMaterial();
};

}  // namespace fennow::Minigames::Stamps
