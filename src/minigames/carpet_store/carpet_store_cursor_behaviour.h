#pragma once
// The carpet store's crosshair: the hand follows it, and a throw (a tap, a click, or Confirm
// while the crosshair is steered) dusts the carpet under it with powder.

#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Minigames {
class CursorMovement;
class RadialLoadIndicator;
}  // namespace fennow::Minigames

namespace fennow::Minigames::CarpetStore {

class CarpetStoreHand;
class MinigameCarpet;

class CarpetStoreCursorBehaviour : public engine::Component {
 public:
  // Scene fields.
  engine::Ref<CarpetStoreHand> playerHand;
  engine::Ref<engine::GameObject> particlesTemplate;
  float particleTime = 2;
  float fadeTo = 0.25f;

  engine::Ref<engine::GameObject> currentParticle;
  engine::Ref<CursorMovement> cursorController;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::vector<engine::Ref<MinigameCarpet>> selectedCarpets;
  engine::Ref<RadialLoadIndicator> radialLoader;

  void Awake() override;
  void Update() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  // The carpet the crosshair aims at among those it touches: the one drawn on top.
  MinigameCarpet* CurrentCarpet() const;
  // A throw now: the hand, the powder, the crosshair's reload, and a hit on the target.
  void Throw();

 private:
  engine::Routine crosshairFeedback();
  MinigameCarpet* TargetUnderTouch() const;
};

}  // namespace fennow::Minigames::CarpetStore
