#pragma once
// The tray beside the stall: lays the pieces out in rows, each turned at random, and fades the
// ones that are not in play.

#include <vector>

#include "engine/object/component.h"
#include "engine/scene/object_template.h"

namespace fennow::Minigames::Stall {

class StallPiece;

class StallPiecePicker : public engine::Component {
 public:
  // Scene fields.
  std::vector<engine::ObjectTemplate> pieces;
  int piecesPerRow = 2;
  float initialXPosition = -0.5f;
  float xSeparation = 1.8f;
  float ySeparation = 2;
  float initialYPosition = 0;
  float piecesScale = 0.8f;
  float fadeIntensity = 0.8f;

  std::vector<StallPiece*> instancedPieces;

  void Awake() override;

  void ApplyFadeToPieces(StallPiece* selectedPiece);
  void RemoveFadeFromPieces();
  bool IsPuzzleComplete() const;
};

}  // namespace fennow::Minigames::Stall
