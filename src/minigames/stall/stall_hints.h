#pragma once
// The stall's hints: after a while a button appears; pressing it makes the outline of one piece
// that is not yet in place blink where the solution puts it.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Minigames::Stall {

class StallSpaceController;

class HintPieceController : public engine::Component {
 public:
  // Scene fields.
  int pieceType = 0;
  float fadeTime = 1;
  float maxAlpha = 0.03f;
  float minAlpha = 0;
  int fadeLoops = 3;

  bool isFading = false;
  std::vector<engine::Ref<StallSpaceController>> spaces;
  engine::SpriteRenderer* material = nullptr;  // the outline's sprite; its alpha is the blink
  bool correctPieceWasSet = false;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  void StartHintFading();
  // Every point under the outline owned by one and the same piece.
  bool HasCorrectAllocation() const;

 private:
  engine::Routine Blink();
  void SetAlpha(float a);
  void Touching(engine::Collider2D& other);
};

class StallHintController : public engine::Component {
 public:
  // Scene fields.
  std::vector<engine::Ref<HintPieceController>> hintPieces;
  float firstHintTimer = 120;
  float nextHintsTimer = 60;
  engine::Ref<engine::GameObject> hintButton;

  float hintTimer = 0;
  bool minigameEnded = false;

  void Awake() override;
  void Update() override;

  void ShowHint();
  void TurnOff();

 private:
  engine::Routine ChooseHint();
};

}  // namespace fennow::Minigames::Stall
