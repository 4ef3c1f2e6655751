/*
 * Takes one carpet through its crossings and drops it when its hit points run out. Enter puts the
 * carrier at one side, then ChangePath gets a path from the manager and sets the walker's starting
 * end and direction. ReduceHealth strengthens the pattern with each hit, and at zero detaches the
 * "Carpet" child and tells the manager. SetManagerAndWalker has to come before any start, since
 * without a manager there is no path.
 */
#include "src/minigames/carpet_store/minigame_carpet.h"

#include <string>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/path/bezier_path.h"
#include "engine/path/bezier_walker_with_time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "src/minigames/carpet_store/carpet_store_minigame_manager.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames::CarpetStore {

namespace {
// A fallen carpet is gone from the shop once it has dropped out of sight.
constexpr float kFallenLifetime = 3;

engine::Routine EntrySound(engine::Ref<engine::GameObject> owner) {
  // The owner may be destroyed during the wait, so it is held by handle and tested afterwards. The
  // draw gives start_1 to start_4.
  co_await engine::WaitForSeconds(0.75f);
  if (owner) MinigameWorld::PlaySound(owner.Get(), "start_" + std::to_string(engine::Random::Range(1, 5)));
}
}  // namespace

void MinigameCarpet::Awake() {
  if (!carpetSprite)
    if (engine::Transform* c = transform()->Find("Carpet"))
      carpetSprite = c->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!patternSprite)
    if (engine::Transform* p = transform()->Find("Carpet/Pattern"))
      patternSprite = p->gameObject()->GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* pattern = patternSprite.Get()) pattern->color.a = 0;
  if (!walkerWithTime) walkerWithTime = gameObject()->GetComponent<engine::BezierWalkerWithTime>();
}

engine::GameObject* MinigameCarpet::CarpetChild() const {
  engine::Transform* c = transform()->Find("Carpet");
  return c ? c->gameObject() : nullptr;
}

void MinigameCarpet::SetManagerAndWalker(CarpetStoreMinigameManager* manager) {
  minigameManager = manager;
  if (!walkerWithTime) walkerWithTime = gameObject()->GetComponent<engine::BezierWalkerWithTime>();
}

void MinigameCarpet::SetWalkerActive(bool active) {
  if (engine::BezierWalkerWithTime* walker = walkerWithTime.Get()) walker->SetEnabled(active);
}

void MinigameCarpet::StartFromLeft() { Enter(false); }
void MinigameCarpet::StartFromRight() { Enter(true); }

void MinigameCarpet::Enter(bool fromRight) {
  goesRight = fromRight;
  transform()->SetPosition({fromRight ? kEntryX : -kEntryX, 0, 0});
  StartRoutine(EntrySound(engine::Ref<engine::GameObject>(gameObject())));
  if (ChangePath()) SetWalkerActive(true);
}

bool MinigameCarpet::ChangePath() {
  const bool wasRight = goesRight;
  // Enter leaves the entry side in goesRight, and this turns it into the direction of travel. A
  // carpet from the right starts at progress 1 and runs backward; one from the left starts at 0
  // and runs forward.
  goesRight = !goesRight;
  engine::BezierWalkerWithTime* walker = walkerWithTime.Get();
  CarpetStoreMinigameManager* manager = minigameManager.Get();
  auto [path, index] = manager ? manager->RandomSpline() : std::pair<engine::BezierPath*, int>{nullptr, -1};
  currentSpline = path;
  // Stays -1 when no path was found, which FreeSpline ignores.
  splineIndex = index;
  if (!walker || !path) {
    SetWalkerActive(false);
    return false;
  }
  walker->path = path;
  walker->SetProgress(wasRight ? 1.0f : 0.0f);
  walker->SetForward(goesRight);
  return true;
}

void MinigameCarpet::ReduceHealth() {
  // Hits after the fall do nothing, so the drop and the report to the manager happen once.
  if (healthPoints <= 0) return;
  --healthPoints;
  if (healthPoints > 0) {
    // With 3 hit points the alpha is 0.5 after the first hit and 1 after the second; the third
    // drops the carpet. The test on the maximum keeps the divisor above zero.
    if (engine::SpriteRenderer* pattern = patternSprite.Get(); pattern && maxHealthPoints > 1)
      pattern->color.a = static_cast<float>(maxHealthPoints - healthPoints) / static_cast<float>(maxHealthPoints - 1);
    return;
  }
  if (engine::GameObject* carpet = CarpetChild()) {
    // Detached first, so it falls by itself while the carrier moves on.
    carpet->transform()->SetParent(nullptr, true);
    if (auto* body = carpet->GetComponent<engine::Rigidbody2D>()) {
      body->bodyType = engine::BodyType::Dynamic;
      body->gravityScale = 100;
    }
    engine::World::Get().Destroy(carpet, kFallenLifetime);
  }
  MinigameWorld::PlaySound(gameObject(), "drop");
  // healthPoints is already 0 here, so CarpetsLeft no longer counts this carpet.
  if (CarpetStoreMinigameManager* manager = minigameManager.Get()) manager->DidMinigameEnd();
}

}  // namespace fennow::Minigames::CarpetStore
