#pragma once
// One picture of the stamp puzzle: its stamps laid out in a grid and shuffled, the check for a
// solved picture, the marks of the selected stamp's neighbours, and the slides out and in.

#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/routine/routine.h"
#include "engine/scene/object_template.h"

namespace engine {
class Sprite;
}

namespace fennow::Minigames::Stamps {

class PuzzleStamp;

class StampPuzzle : public engine::Component {
 public:
  // Scene fields.
  engine::ObjectTemplate stampTemplate;
  std::vector<std::shared_ptr<engine::Sprite>> puzzleSprites;
  int puzzleWidth = 3;
  float xStartPosition = -175;
  float yStartPosition = 225;
  float xMargin = 5;
  float yMargin = 5;
  float xSlideAmmount = -500;
  bool onlyNeighborsAllowed = true;
  float ySlideAmmount = -720;

  std::vector<PuzzleStamp*> instantiatedStamps;
  bool puzzleSolved = false;

  bool IsSolved() const { return puzzleSolved; }

  void Awake() override { Build(); }
  void Update() override;

  // Makes, shuffles and lays out the stamps (once).
  void Build();

  void ShuffleStamps();
  bool isPuzzleCompleted() const;
  void MarkNeighbors(PuzzleStamp* selectedStamp);
  void RemoveShadersFromAll();
  void RevealAllStamps();
  void RepositionAtTop();
  engine::Routine slideOutSequence(float time);
  engine::Routine slideInSequence(float time);
  void SlideOut(float time);
  void SlideIn(float time);
  // Lays every stamp at the local position of its current place.
  void PlaceStamps();

 private:
  float cellWidth = 0, cellHeight_ = 0;
  bool built = false;
};

}  // namespace fennow::Minigames::Stamps
