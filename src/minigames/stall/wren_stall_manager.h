#pragma once
// Wren's stall minigame: ends with the fanfare once every piece is in the stall; and the canvas
// of its buttons fitted to the screen's shape.

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
class Canvas;
}  // namespace engine

namespace fennow::Minigames {
class SimulatedCursosManager;
}

namespace fennow::Minigames::Stall {

class StallHintController;
class StallPiecePicker;

class WrenStallManager : public engine::Component {
 public:
  // Scene fields.
  std::string flagName;
  int flagValue = 1;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
  engine::Ref<StallPiecePicker> piecePicker;
  engine::Ref<StallHintController> hintController;
  engine::Ref<SimulatedCursosManager> cursorManager;
  engine::Ref<engine::AudioSource> minigameCompleteFanfare;

  bool minigameEnded = false;

  void Awake() override;
  void Update() override;

 private:
  engine::Routine EndSequence();
};

class WrenStallScalerHandler : public engine::Component {
 public:
  engine::Canvas* canvas = nullptr;

  void Awake() override;
  void Update() override;

  // 0 (match the width) for screens narrower than 16:9, 1 (the height) otherwise; nothing for a
  // screen without height.
  static bool MatchFor(int width, int height, float& match);

 private:
  void Fit();
  bool warned = false;
};

}  // namespace fennow::Minigames::Stall
