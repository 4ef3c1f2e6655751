#pragma once
// The hero at the coffee cart: walks in eight directions, brews a cup at the stand (standing
// still while it brews) and hands it to a seated customer. Stops for the pause menu and at the end.

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine

namespace fennow::Minigames::CoffeeCart {

class CoffeeCart;
class CoffeeCustomer;
class Direction8Movement;

class CoffeeMinigamePlayerController : public engine::Component {
 public:
  enum class AnimationDirections { Up = 0, Down = 1, Right = 2, Left = 3 };

  // Scene fields.
  engine::Ref<CoffeeCart> CoffeeStand;
  engine::Ref<engine::Component> placeholderInteractionIcon;

  bool movementActive = true;
  bool hasCoffee = false;
  engine::Ref<CoffeeCustomer> currentCustomer;
  bool isOnStand = false;
  float horizontalAxis = 0;
  float verticalAxis = 0;
  Direction8Movement* direction8 = nullptr;
  engine::Vec3 lastPosition{};
  engine::Animator* animator = nullptr;
  engine::GameObject* animatorObject = nullptr;
  bool minigameEnded = false;
  bool minigamePaused = false;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void OnDisable() override;

  void MinigameEnded();
  void PauseMovement(bool pause);

  // What Confirm would do now: brew at an idle stand with empty hands, else serve a waiting
  // customer in reach with a cup, else nothing.
  enum class ConfirmAction { None, Brew, Serve };
  ConfirmAction PossibleAction() const;

 private:
  engine::Routine AwaitCart();
  void handleAnimations();
  void Touching(engine::Collider2D& other);
  void SetConfirmButton(bool shown);
  bool confirmShown = false;
};

}  // namespace fennow::Minigames::CoffeeCart
