#pragma once
// The coffee stand: idle, or brewing one cup for coffeeWaitingTime with its bar filling.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
}

namespace fennow::Minigames {
class LinearLoadIndicator;
}

namespace fennow::Minigames::CoffeeCart {

class CoffeeCart : public engine::Component {
 public:
  // Scene fields.
  float coffeeWaitingTime = 2;
  engine::Ref<LinearLoadIndicator> Loader;

  engine::Animator* animator = nullptr;
  bool isWaiting = true;

  float WaitingTime() const { return coffeeWaitingTime; }
  bool IsWaiting() const { return isWaiting; }

  void Awake() override;
  engine::Routine MakeCoffee();
  void MakeCoffeeSequence();

 private:
  void SetWorking(bool working);
};

}  // namespace fennow::Minigames::CoffeeCart
