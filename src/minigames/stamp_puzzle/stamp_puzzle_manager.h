#pragma once
// The stamp puzzle: three pictures one after another, the postmaster's remarks between them, and
// the way back to the post office after the third.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace fennow::Minigames::Stamps {

class StampPuzzle;
class StampPuzzleCursorBehaviour;

class StampPuzzleManager : public engine::Component {
 public:
  // Scene fields.
  std::string flagName;
  int flagValue = 1;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
  std::vector<engine::Ref<StampPuzzle>> puzzleManagers;
  engine::Ref<StampPuzzleCursorBehaviour> cursor;
  engine::Vec2 dialogueBubblePosition{};
  float dialogueDelay = 2;
  float slideOutTime = 0.75f;
  float slideInTime = 1.5f;

  bool minigameEnded = false;
  bool startedTransition = false;
  engine::Ref<StampPuzzle> currentPuzzle;
  int currentPuzzleIndex = 0;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void EndMingame();

 private:
  engine::Routine Opening();
  engine::Routine Transition();
  engine::Routine Ending();
  StampPuzzle* PuzzleAt(int index) const;
  bool transitionFinished = true;
  bool setUp = false;
};

}  // namespace fennow::Minigames::Stamps
