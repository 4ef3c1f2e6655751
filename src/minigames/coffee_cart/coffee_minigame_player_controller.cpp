/*
 * Turns trigger contacts and player input into brewing, serving, walking and animation. The
 * trigger callbacks record what the hero touches in isOnStand and currentCustomer; Update then
 * asks PossibleAction what Confirm may do and acts on the answer. Brewing runs in AwaitCart, which
 * switches movementActive off for its duration, so Update feeds zero axes to the mover. Movement
 * comes before animation in Update, and both read the same stored axes.
 */
#include "src/minigames/coffee_cart/coffee_minigame_player_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/minigames/coffee_cart/coffee_cart.h"
#include "src/minigames/coffee_cart/coffee_customer.h"
#include "src/minigames/coffee_cart/direction8_movement.h"
#include "src/minigames/common/minigame_input.h"

namespace fennow::Minigames::CoffeeCart {

void CoffeeMinigamePlayerController::Awake() {
  direction8 = gameObject()->GetComponent<Direction8Movement>();
  lastPosition = transform()->position();
  animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  animatorObject = animator ? animator->gameObject() : nullptr;
  if (auto* sprite = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->sortingOrder = 1;
}

// The two actions exclude each other through hasCoffee, so standing at the cart beside a seated
// customer is never ambiguous. Update uses this one answer both for the press and for showing the
// button, which keeps them in agreement.
CoffeeMinigamePlayerController::ConfirmAction CoffeeMinigamePlayerController::PossibleAction() const {
  CoffeeCart* stand = CoffeeStand.Get();
  if (isOnStand && stand && stand->IsWaiting() && !hasCoffee) return ConfirmAction::Brew;
  CoffeeCustomer* customer = currentCustomer.Get();
  if (customer && customer->AwaitingItem() && hasCoffee) return ConfirmAction::Serve;
  return ConfirmAction::None;
}

void CoffeeMinigamePlayerController::Update() {
  if (minigameEnded || minigamePaused) return;
  if (MinigameInput::ConfirmDown()) {
    switch (PossibleAction()) {
      case ConfirmAction::Brew: StartRoutine(AwaitCart()); break;
      case ConfirmAction::Serve:
        // The cup is given up before the customer leaves, so PossibleAction stops offering Serve
        // and one cup serves one customer.
        hasCoffee = false;
        if (animator) {
          animator->SetBool("HasCoffee", false);
          animator->SetTrigger("ChangeAnimation");
        }
        // No null check is needed here: PossibleAction returns Serve only when currentCustomer
        // resolves to an object.
        currentCustomer->WalkOutSequence();
        break;
      case ConfirmAction::None: break;
    }
  }
  if (movementActive) {
    horizontalAxis = MinigameInput::AxisRaw("horizontal");
    verticalAxis = MinigameInput::AxisRaw("vertical");
    SetConfirmButton(PossibleAction() != ConfirmAction::None);
  } else {
    horizontalAxis = 0;
    verticalAxis = 0;
  }
  // Called with zero axes too, because that is what brings the body to rest while coffee brews.
  if (direction8) direction8->HandleMovement(horizontalAxis, verticalAxis);
  handleAnimations();
}

void CoffeeMinigamePlayerController::SetConfirmButton(bool shown) {
  // Update calls this each frame, so only a change of state goes on to the input manager.
  if (shown == confirmShown) return;
  GameManagement::InputManager* input = MinigameInput::Service();
  // confirmShown is left alone without a service, so a later call tries the same change again.
  if (!input) return;
  confirmShown = shown;
  if (shown) input->EnableMobileConfirmButton(placeholderInteractionIcon.Get());
  else input->DisableMobileConfirmButton();
}

void CoffeeMinigamePlayerController::OnDisable() { SetConfirmButton(false); }

// Holds the hero still for the stand's waiting time, read before the brew is started, then hands
// over the cup. Without a stand the wait is 0 and the cup still arrives.
engine::Routine CoffeeMinigamePlayerController::AwaitCart() {
  movementActive = false;
  SetConfirmButton(false);
  CoffeeCart* stand = CoffeeStand.Get();
  float wait = stand ? stand->WaitingTime() : 0;
  if (stand) stand->MakeCoffeeSequence();
  co_await engine::WaitForSeconds(wait);
  hasCoffee = true;
  if (animator) {
    animator->SetBool("HasCoffee", true);
    animator->SetTrigger("ChangeAnimation");
  }
  movementActive = true;
}

void CoffeeMinigamePlayerController::handleAnimations() {
  if (!animator) return;
  // Starting from the animator's current direction lets a hero who stops keep the last facing.
  auto facing = static_cast<AnimationDirections>(animator->GetInteger("Direction"));
  bool moving = horizontalAxis != 0 || verticalAxis != 0;
  if (!movementActive) {
    facing = AnimationDirections::Up;
  } else if (moving) {
    // A tie goes to the vertical axis: (0.5, -0.5) faces Down, while (1, 0.3) faces Right.
    if (std::abs(verticalAxis) >= std::abs(horizontalAxis))
      facing = verticalAxis > 0 ? AnimationDirections::Up : AnimationDirections::Down;
    else facing = horizontalAxis > 0 ? AnimationDirections::Right : AnimationDirections::Left;
  }
  bool standing = !moving;
  // The trigger is set only when direction or standing changes; otherwise it would be raised again
  // on each frame.
  if (animator->GetInteger("Direction") != static_cast<int>(facing) || animator->GetBool("IsStanding") != standing) {
    animator->SetInteger("Direction", static_cast<int>(facing));
    animator->SetBool("IsStanding", standing);
    animator->SetTrigger("ChangeAnimation");
    if (animatorObject) {
      engine::Transform* t = animatorObject->transform();
      engine::Vec3 s = t->localScale();
      // Left is shown by a negative x scale. Taking the absolute value first keeps repeated calls
      // from flipping it back: -1.2 facing Left stays -1.2, and facing Right becomes 1.2.
      t->SetLocalScale({facing == AnimationDirections::Left ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
    }
  }
  lastPosition = transform()->position();
}

void CoffeeMinigamePlayerController::OnTriggerEnter2D(engine::Collider2D& other) { Touching(other); }
// Stay events restore a customer after another one's exit. If A and B both overlap and B, the
// current one, leaves, the next stay event from A makes A current.
void CoffeeMinigamePlayerController::OnTriggerStay2D(engine::Collider2D& other) { Touching(other); }

void CoffeeMinigamePlayerController::Touching(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  if (!go) return;
  if (CoffeeCart* stand = CoffeeStand.Get(); stand && go->GetComponent<CoffeeCart>() == stand) {
    isOnStand = true;
    return;
  }
  if (auto* customer = go->GetComponent<CoffeeCustomer>()) currentCustomer = customer;
}

// Forgets a customer only if it is the current one, so leaving A while B is current keeps B.
void CoffeeMinigamePlayerController::OnTriggerExit2D(engine::Collider2D& other) {
  engine::GameObject* go = other.gameObject();
  if (!go) return;
  if (CoffeeCart* stand = CoffeeStand.Get(); stand && go->GetComponent<CoffeeCart>() == stand) {
    isOnStand = false;
    return;
  }
  if (auto* customer = go->GetComponent<CoffeeCustomer>(); customer && currentCustomer.Get() == customer)
    currentCustomer.Reset();
}

// Update returns early from now on, so the button, the standing pose and the velocity have to be
// settled here.
void CoffeeMinigamePlayerController::MinigameEnded() {
  minigameEnded = true;
  SetConfirmButton(false);
  if (animator) {
    animator->SetBool("IsStanding", true);
    animator->SetTrigger("ChangeAnimation");
  }
  if (direction8) direction8->HandleMovement(0, 0);
}

void CoffeeMinigamePlayerController::PauseMovement(bool pause) {
  // The lambda takes its values as parameters because a coroutine copies those into its frame,
  // while captures would die with the temporary lambda. The flag changes at the end of the frame,
  // so until then Update still sees the old state.
  StartRoutine([](CoffeeMinigamePlayerController* self, bool p) -> engine::Routine {
    co_await engine::EndOfFrame();
    self->minigamePaused = p;
  }(this, pause));
}

}  // namespace fennow::Minigames::CoffeeCart
