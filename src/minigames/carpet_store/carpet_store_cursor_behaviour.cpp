/*
 * Turns the crosshair's position and a select press into a throw at one carpet. Each update moves
 * the hand along with the crosshair, and a press counts only once the hand is charged. A steered
 * crosshair picks from the carpets that the trigger callbacks have collected; a finger or mouse
 * asks the physics world what lies under it. Both ways prefer the carpet drawn on top.
 */
#include "src/minigames/carpet_store/carpet_store_cursor_behaviour.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tweens.h"
#include "src/minigames/carpet_store/carpet_store_hand.h"
#include "src/minigames/carpet_store/minigame_carpet.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/minigame_input.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/common/radial_load_indicator.h"

namespace fennow::Minigames::CarpetStore {

namespace {
// The collider may sit on a child of the carpet, so the search goes upwards. Null means that
// something other than a carpet was touched.
MinigameCarpet* CarpetOf(engine::Collider2D& c) {
  engine::GameObject* go = c.gameObject();
  return go ? go->GetComponentInParent<MinigameCarpet>(true) : nullptr;
}

// The sorting order of a carpet still on its carrier; fallen ones sit below everything.
int DrawnAt(const MinigameCarpet* carpet) {
  // Of carpets at 5, 12 and one fallen, the one at 12 is picked; the fallen one wins only when no
  // other is there. On a tie the first one found stays, as the comparisons below are strict.
  const engine::SpriteRenderer* sprite = carpet->CarpetChild() ? carpet->carpetSprite.Get() : nullptr;
  return sprite ? sprite->sortingOrder : -1000000;
}
}  // namespace

void CarpetStoreCursorBehaviour::Awake() {
  cursorController = gameObject()->GetComponent<CursorMovement>();
  if (!spriteRenderer)
    if (engine::Transform* first = transform()->GetChild(0))
      spriteRenderer = first->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!radialLoader) radialLoader = gameObject()->GetComponentInChildren<RadialLoadIndicator>(true);
}

void CarpetStoreCursorBehaviour::Update() {
  CarpetStoreHand* hand = playerHand.Get();
  // Moved before the press is looked at, so a throw starts from where the crosshair is in this
  // frame.
  if (hand) hand->Reposition(transform()->position().x);
  CursorMovement* movement = cursorController.Get();
  const bool steered = movement && movement->simulatingCursor();
  if (!MinigameInput::SelectDown(steered)) return;
  // A press during the cooldown is dropped, not kept for later. With no hand there is no cooldown
  // to hold it back.
  if (hand && !hand->Charged()) return;
  Throw();
}

void CarpetStoreCursorBehaviour::Throw() {
  CarpetStoreHand* hand = playerHand.Get();
  CursorMovement* movement = cursorController.Get();
  const bool steered = movement && movement->simulatingCursor();
  MinigameWorld::PlaySound(gameObject(), "shoot_" + std::to_string(engine::Random::Range(1, 5)));
  if (hand) hand->Shoot();
  if (RadialLoadIndicator* ring = radialLoader.Get()) {
    // The ring gets its time before it starts, so it runs for the hand's present cooldown.
    if (hand) ring->SetLoadTime(hand->CooldownTime());
    ring->ActivateLoadIndicator();
  }
  if (engine::GameObject* powder = particlesTemplate.Get()) {
    engine::GameObject* effect = engine::Instantiate(powder, transform()->position(), transform()->rotation());
    if (effect) {
      // The copy is switched on explicitly, so the template itself can stay inactive in the scene.
      // Only the copy is destroyed after particleTime.
      effect->SetActive(true);
      currentParticle = effect;
      engine::World::Get().Destroy(effect, particleTime);
    }
  }
  StartRoutine(crosshairFeedback());
  // A finger (or the mouse, even a click that came and went within one frame) hits what lies
  // under it; a steered crosshair what it covers.
  MinigameCarpet* target = steered ? CurrentCarpet() : TargetUnderTouch();
  // At most one carpet loses health per throw, however many overlap, and one with none left is not
  // reduced further.
  if (target && target->HealthLeft()) target->ReduceHealth();
}

engine::Routine CarpetStoreCursorBehaviour::crosshairFeedback() {
  MinigameWorld::PlaySound(gameObject(), "reload_crosshair");
  const float cooldown = playerHand ? playerHand->CooldownTime() : 1.0f;
  engine::SpriteRenderer* crosshair = spriteRenderer.Get();
  if (crosshair) engine::Tweens::Fade(crosshair, fadeTo, 0.5f);
  // With a cooldown of 2 the crosshair dims over the first 0.5 seconds, starts back at 1.5 and is
  // full again at 1.6, before the hand is ready. Below 0.5 the difference would be negative, so
  // the wait is held at 0.
  co_await engine::WaitForSeconds(std::max(0.0f, cooldown - 0.5f));
  // Fetched again because the sprite may have gone during the wait.
  if ((crosshair = spriteRenderer.Get())) engine::Tweens::Fade(crosshair, 1, 0.1f);
}

MinigameCarpet* CarpetStoreCursorBehaviour::TargetUnderTouch() const {
  engine::Camera* cam = engine::Camera::main();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!cam || !physics) return nullptr;
  // The pointer is in screen pixels and the colliders are in world units, so the point is
  // converted before the query.
  engine::Vec2 world = cam->ScreenToWorldPoint(MinigameInput::PointerScreenPosition()).xy();
  MinigameCarpet* best = nullptr;
  for (engine::Collider2D* hit : physics->OverlapPointAll(world))
    if (MinigameCarpet* carpet = CarpetOf(*hit); carpet && (!best || DrawnAt(carpet) > DrawnAt(best))) best = carpet;
  return best;
}

MinigameCarpet* CarpetStoreCursorBehaviour::CurrentCarpet() const {
  MinigameCarpet* best = nullptr;
  // A carpet destroyed while under the crosshair leaves an empty Ref here, which is skipped.
  for (const engine::Ref<MinigameCarpet>& ref : selectedCarpets)
    if (MinigameCarpet* carpet = ref.Get(); carpet && (!best || DrawnAt(carpet) > DrawnAt(best))) best = carpet;
  return best;
}

void CarpetStoreCursorBehaviour::OnTriggerStay2D(engine::Collider2D& other) {
  MinigameCarpet* carpet = CarpetOf(other);
  if (!carpet) return;
  // This is called again and again while the two touch, so a carpet already listed must not be
  // added twice.
  for (const engine::Ref<MinigameCarpet>& ref : selectedCarpets)
    if (ref.Get() == carpet) return;
  selectedCarpets.emplace_back(carpet);
}

void CarpetStoreCursorBehaviour::OnTriggerExit2D(engine::Collider2D& other) {
  MinigameCarpet* carpet = CarpetOf(other);
  if (!carpet) return;
  // Empty Refs are cleared out along the way. If a carpet has two colliders and one leaves, it is
  // dropped here, and the next stay call from the other puts it back.
  std::erase_if(selectedCarpets,
                [carpet](const engine::Ref<MinigameCarpet>& ref) { return !ref || ref.Get() == carpet; });
}

}  // namespace fennow::Minigames::CarpetStore
