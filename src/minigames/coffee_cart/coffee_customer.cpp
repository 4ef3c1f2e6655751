/*
 * Walks a customer in along a path, seats it, and after serving sends it back out the same way.
 * The walker's completion event serves both ends of the visit, and isEntering and isSitting tell
 * HandleSplineCompletion which one it is. WalkOutSequence starts the exit, WalkOut reverses the
 * walker after a pause, and the next completion hands the path index to the manager and destroys
 * the customer.
 */
#include "src/minigames/coffee_cart/coffee_customer.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "src/minigames/coffee_cart/coffee_cart_minigame_manager.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames::CoffeeCart {

void CoffeeCustomer::Awake() {
  animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  bezierWalker = gameObject()->GetComponent<engine::BezierWalker>();
  lastPosition = transform()->position();
  // The collider is on only while the customer sits; HandleSplineCompletion enables it and WalkOut
  // disables it.
  SetCollider(false);
  std::vector<engine::SpriteRenderer*> renderers = gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true);
  bodySpriteRenderer = renderers.empty() ? nullptr : renderers[0];
  // The cup is the second renderer; a template without one serves without showing a cup.
  if (renderers.size() < 2)
    engine::Log::Warning("[CoffeeCustomer] '" + gameObject()->name + "' has no cup sprite; it is served without one.");
  else coffeeSpriteRenderer = renderers[1];
  if (coffeeSpriteRenderer) coffeeSpriteRenderer->SetEnabled(false);
  // Added only when the event has no listener yet, since a second one would handle each arrival
  // twice.
  if (bezierWalker && bezierWalker->onPathCompleted.calls().empty())
    bezierWalker->onPathCompleted.AddListener([this] { HandleSplineCompletion(); });
}

void CoffeeCustomer::SetCollider(bool on) {
  if (auto* box = gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(on);
}

CoffeeCustomer::AnimationDirections CoffeeCustomer::FacingFor(float dx, float dy, bool sitting) {
  if (sitting) return AnimationDirections::Sitting;
  // The vertical direction wins only when strictly larger. A step of (3, -5) faces Down, while (4,
  // 4) faces Right. No movement at all gives Left, which is why sitting is tested first.
  if (std::abs(dy) > std::abs(dx)) return dy > 0 ? AnimationDirections::Up : AnimationDirections::Down;
  return dx > 0 ? AnimationDirections::Right : AnimationDirections::Left;
}

void CoffeeCustomer::Update() {
  engine::Vec3 p = transform()->position();
  AnimationDirections facing = FacingFor(p.x - lastPosition.x, p.y - lastPosition.y, isSitting);
  // The trigger fires only when the direction changes, not on every frame.
  if (animator && animator->GetInteger("Direction") != static_cast<int>(facing)) {
    animator->SetInteger("Direction", static_cast<int>(facing));
    animator->SetTrigger("ChangeAnimation");
    engine::Vec3 s = transform()->localScale();
    // Left is the mirrored view. Taking the absolute value first keeps an already mirrored
    // customer from being flipped back.
    transform()->SetLocalScale({facing == AnimationDirections::Left ? -std::abs(s.x) : std::abs(s.x), s.y, s.z});
  }
  lastPosition = p;
}

void CoffeeCustomer::AssignSpline(engine::BezierPath* path, int index) {
  // Kept for the way out, when IncreaseCount uses it to free the path.
  splineIndex = index;
  if (!bezierWalker) {
    engine::Log::Error("[CoffeeCustomer] '" + gameObject()->name + "' has no path walker.");
    return;
  }
  bezierWalker->path = path;
  bezierWalker->distance = 0;
}

void CoffeeCustomer::HandleSplineCompletion() {
  if (isEntering) {
    isEntering = false;
    isSitting = true;
    MinigameWorld::PlaySound(gameObject(), "sit_down");
    SetCollider(true);
    return;
  }
  if (isSitting) return;  // served, still holding the cup
  if (auto* manager = engine::World::Get().FindObjectOfType<CoffeeCartMinigameManager>())
    manager->IncreaseCount(splineIndex);
  engine::Destroy(gameObject());
}

void CoffeeCustomer::WalkOutSequence() {
  // Serving the same customer again does nothing, so only one WalkOut runs.
  if (!awaitingItem) return;
  awaitingItem = false;
  if (animator) {
    animator->SetBool("AwaitingItem", false);
    animator->SetTrigger("ChangeAnimation");
  }
  MinigameWorld::PlaySound(gameObject(), "place_coffee");
  StartRoutine(WalkOut());
}

engine::Routine CoffeeCustomer::WalkOut() {
  if (coffeeSpriteRenderer) coffeeSpriteRenderer->SetEnabled(true);
  co_await engine::WaitForSeconds(3.0f);
  MinigameWorld::PlaySound(gameObject(), "stand_up");
  if (coffeeSpriteRenderer) coffeeSpriteRenderer->SetEnabled(false);
  // Must be cleared before the walk back ends, or HandleSplineCompletion would return early and
  // the customer would never be counted.
  isSitting = false;
  SetCollider(false);
  // The negative speed takes the customer back towards the start of its path.
  if (bezierWalker) bezierWalker->SetSpeed(-speed);
}

void CoffeeCustomer::SetSortingOrder(int order) {
  if (bodySpriteRenderer) bodySpriteRenderer->sortingOrder = order;
  // One above the body, so the cup shows in front of it.
  if (coffeeSpriteRenderer) coffeeSpriteRenderer->sortingOrder = order + 1;
}

}  // namespace fennow::Minigames::CoffeeCart
