/*
 * Runs one timed brew: MakeCoffeeSequence starts a routine that keeps the cart working, and
 * isWaiting false, for coffeeWaitingTime before setting both back to idle.
 */
#include "src/minigames/coffee_cart/coffee_cart.h"

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "src/minigames/common/linear_load_indicator.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames::CoffeeCart {

void CoffeeCart::Awake() {
  animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  // The bar gets the same duration as the wait in MakeCoffee, so the two must stay equal.
  if (LinearLoadIndicator* bar = Loader.Get()) bar->SetLoadTime(coffeeWaitingTime);
}

void CoffeeCart::SetWorking(bool working) {
  if (!animator) return;
  animator->SetBool("working", working);
  animator->SetTrigger("updateAnimation");
}

engine::Routine CoffeeCart::MakeCoffee() {
  SetWorking(true);
  isWaiting = false;
  MinigameWorld::PlaySound(gameObject(), "make_coffee");
  if (LinearLoadIndicator* bar = Loader.Get()) bar->ActivateLoadIndicator();
  co_await engine::WaitForSeconds(coffeeWaitingTime);
  SetWorking(false);
  isWaiting = true;
}

void CoffeeCart::MakeCoffeeSequence() { StartRoutine(MakeCoffee()); }

}  // namespace fennow::Minigames::CoffeeCart
