#pragma once
// The gears minigame: the narrator's explanation, the hint button's timer, the check for a
// finished board, and the way back to the world, solved or given up.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace fennow::Minigames {
class SimulatedCursosManager;
}

namespace fennow::Minigames::Gears {

class GearBehaviour;
class GearHint;
class GearPoint;

class GearsMinigameManager : public engine::Component {
 public:
  // Scene fields.
  engine::Ref<SimulatedCursosManager> cursorManager;
  engine::Vec2 dialogueBubblePosition{};
  std::string flagName;
  int completedFlagValue = 0;
  int exitFlagValue = 0;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
  float maxMarginBetweenGears = 30;
  engine::Ref<engine::GameObject> hintButton;
  engine::Ref<engine::GameObject> exitButton;
  float firstHintTimer = 120;
  float onGoingHintTimer = 90;
  float buttonsFadeTime = 1;
  engine::Ref<engine::AudioSource> minigameCompleteFanfare;
  // A solved board turns: a gear of radius 100 at this many degrees a second, smaller ones
  // faster, each turning against the gears it meshes with.
  float turningSpeed = 60;

  bool minigameEnded = false;
  bool MinigameEnded() const { return minigameEnded; }

  void Start() override;
  void Update() override;

  void TriggerHint();
  void EndMinigame(bool minigameCompleted);
  // The mounted gears that keep `gear` off `spaceToTake` (warning look on them, default on the
  // other mounted ones); none when there is no point.
  std::vector<GearBehaviour*> IsCollidingWith(GearBehaviour* gear, GearPoint* spaceToTake);
  void CheckForCompletion();
  void ClearAllInvalids();
  // Every gear mounted, and each one meshing with a gear of its kind.
  bool BoardSolved() const;
  // Two mounted gears of one kind whose points lie close enough for their teeth to meet.
  bool Meshes(const GearBehaviour* a, const GearBehaviour* b) const;

  const std::vector<GearBehaviour*>& Gears() const { return gears; }
  // A gear that goes away is no longer looked at (nor turned).
  void ForgetGear(const GearBehaviour* gear);
  // Degrees a second each gear turns once the board is solved (counter-clockwise positive);
  // empty while it stands still.
  const std::vector<float>& TurningRates() const { return turningRates; }

 private:
  engine::Routine ShowExplanation();
  engine::Routine launchHintTimer(float time, bool firstDialogue);
  engine::Routine EndSequence(bool completed);
  void RestartHintTimer(float time, bool first);
  void Gather();
  // Sets every mounted gear turning: meshing gears of a kind turn opposite ways, at speeds that
  // keep their teeth together.
  void StartTurning();

  std::vector<GearBehaviour*> gears;
  std::vector<GearPoint*> points;
  std::vector<GearHint*> hints;
  engine::RoutineHandle hintTimer;
  std::vector<float> turningRates;
};

}  // namespace fennow::Minigames::Gears
