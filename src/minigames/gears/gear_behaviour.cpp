/*
 * Moves a gear through pick-up, carrying and dropping. Trigger callbacks collect the mounting
 * points and mounted gears it touches; while the gear is selected, Update judges the spot from
 * those lists, marks what is in the way and stores the verdict in validAssignation. Release reads
 * that verdict, so an Update must have run between Select and Release. A mounted gear and its
 * point refer to each other through spaceTaken and the point's owner, and both sides have to
 * change together.
 */
#include "src/minigames/gears/gear_behaviour.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/gears/gear_point.h"
#include "src/minigames/gears/gears_cursor_behaviour.h"
#include "src/minigames/gears/gears_minigame_manager.h"

namespace fennow::Minigames::Gears {

namespace {
// Measured in the board plane; z is left out because it holds the gear's depth, not its place.
float Distance(engine::Vec3 a, engine::Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

template <typename T>
bool Contains(const std::vector<engine::Ref<T>>& list, const T* item) {
  return std::any_of(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return r.Get() == item; });
}

// Dead references are dropped along with the item.
template <typename T>
bool Remove(std::vector<engine::Ref<T>>& list, const T* item) {
  auto it = std::remove_if(list.begin(), list.end(), [&](const engine::Ref<T>& r) { return !r || r.Get() == item; });
  bool found = std::any_of(it, list.end(), [&](const engine::Ref<T>& r) { return r.Get() == item; });
  list.erase(it, list.end());
  return found;
}

template <typename T>
T* OwnerOf(engine::Collider2D& c) {
  engine::GameObject* go = c.gameObject();
  return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

void GearBehaviour::Awake() {
  gearPoints.clear();
  collidingGears.clear();
  collidingBySpace.clear();
  if (!minigameManager) minigameManager = engine::World::Get().FindObjectOfType<GearsMinigameManager>(true);
  if (auto* circle = gameObject()->GetComponent<engine::CircleCollider2D>()) colliderRadius = circle->radius;
  initialPosition = transform()->position();
  gearRenderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
  // Resting gears are layered by gearType; Select raises the held one to kHeldSortingOrder and
  // Release puts it back.
  SetSortingOrder(gearType);
}

void GearBehaviour::SetSortingOrder(int order) {
  if (gearRenderer) gearRenderer->sortingOrder = order;
}

void GearBehaviour::StopMoves() { engine::Tweens::KillByTarget(gameObject()); }

void GearBehaviour::SetInvalidMaterial() {
  if (gearRenderer) gearRenderer->SetMaterial(invalidPointMaterial);
}

void GearBehaviour::SetDefaultMaterial() {
  if (gearRenderer) gearRenderer->SetMaterial(defaultMaterial);
}

void GearBehaviour::Select() {
  StopMoves();
  SetSortingOrder(kHeldSortingOrder);
  // The point is freed at pick-up, not at the drop, so a held gear no longer counts as mounted in
  // the completion check or in other gears' overlap tests.
  if (GearPoint* point = spaceTaken.Get()) point->ReleaseSpace();
  spaceTaken.Reset();
  selected = true;
  // The upper bound is exclusive, as TriggerHint relies on when it uses Range for an index, so
  // this plays take_1 or take_2.
  MinigameWorld::PlaySound(gameObject(), "take_" + std::to_string(engine::Random::Range(1, 3)));
}

void GearBehaviour::Release() {
  StopMoves();
  SetSortingOrder(gearType);
  // Marks are cleared before either outcome, so none stay behind once the gear is let go.
  if (GearsMinigameManager* manager = minigameManager.Get()) manager->ClearAllInvalids();
  selected = false;
  GearPoint* point = currentPoint();
  if (!point || !validAssignation) {
    if (GearPoint* old = spaceTaken.Get()) old->ReleaseSpace();
    spaceTaken.Reset();
    MinigameWorld::PlaySound(gameObject(), "return");
    engine::Tweens::Move(transform(), initialPosition, 0.2f).SetEase(engine::Ease::OutSine);
    return;
  }
  MinigameWorld::PlaySound(gameObject(), "put_" + std::to_string(engine::Random::Range(1, 5)));
  point->TakeSpace(this);
  spaceTaken = point;
  engine::Vec3 target = point->transform()->position();
  target.z = transform()->position().z;
  engine::Tweens::Move(transform(), target, 0.2f).SetEase(engine::Ease::OutSine);
  // Completion is measured between mounting points, so the check need not wait for the 0.2 s move
  // to finish.
  if (GearsMinigameManager* manager = minigameManager.Get()) manager->CheckForCompletion();
}

// A linear search; the strict comparison keeps the earlier entry on a tie. Taken points are not
// skipped: of two points 30 and 50 away the nearer wins even if occupied, and IsCollidingWith then
// reports its owner, because a distance of 0 is below the limit of gears that have a radius.
GearPoint* GearBehaviour::currentPoint() const {
  GearPoint* best = nullptr;
  float bestDistance = 0;
  engine::Vec3 here = transform()->position();
  for (const auto& ref : gearPoints) {
    GearPoint* p = ref.Get();
    if (!p) continue;
    float d = Distance(here, p->transform()->position());
    if (!best || d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  return best;
}

void GearBehaviour::OnDestroy() {
  // The manager keeps plain pointers to the gears, so this one must leave its list before it goes
  // away.
  if (GearsMinigameManager* manager = minigameManager.Get()) manager->ForgetGear(this);
}

void GearBehaviour::Update() {
  if (!selected) return;
  GearsMinigameManager* manager = minigameManager.Get();
  // Trail the cursor: a short move, restarted every frame.
  if (GearsCursorBehaviour* c = cursor.Get()) {
    StopMoves();
    engine::Vec3 target = c->transform()->position();
    target.z = transform()->position().z;
    engine::Tweens::Move(transform(), target, 0.1f);
  }
  bool valid = true;
  GearPoint* point = currentPoint();
  if (point && manager) {
    // The candidate point is tested before the touching bodies, because the ClearAllInvalids below
    // would wipe the marks that the body test sets.
    std::vector<GearBehaviour*> conflicts = manager->IsCollidingWith(this, point);
    collidingBySpace.assign(conflicts.begin(), conflicts.end());
    if (!conflicts.empty()) {
      valid = false;
      SetInvalidMaterial();
    } else {
      manager->ClearAllInvalids();
    }
  } else {
    collidingBySpace.clear();
  }
  // Nullptr matches no live gear, so this just purges gears that have been destroyed.
  Remove<GearBehaviour>(collidingGears, nullptr);
  // The held gear trails the cursor: judge its body where the drop would put it (on the
  // candidate point), so a gear let go a hair short of the meshing spot is not refused.
  bool overlaps = false;
  for (const auto& g : collidingGears) {
    GearBehaviour* other = g.Get();
    if (!other) continue;
    // For two gears of one kind with radii of 50, a body 98 away would overlap, but a candidate
    // point 100 away gives 100 < 100, which is false, so the other gear is skipped.
    if (point && !Overlapping(point->transform()->position(), other)) continue;
    overlaps = true;
    other->SetInvalidMaterial();
  }
  if (overlaps) {
    valid = false;
    SetInvalidMaterial();
  }
  // Away from points and blocking gears, no other branch resets the marks left by earlier frames.
  if (!point && !overlaps && manager) manager->ClearAllInvalids();
  // This can be true with no point in reach; Release checks for a point separately.
  validAssignation = valid;
}

// The strict comparison lets gears of one kind touch exactly. With radii 40 and 60, gears of one
// kind need a distance of at least 100, while different kinds need 60, the larger radius.
bool GearBehaviour::Overlapping(engine::Vec3 at, const GearBehaviour* other) const {
  float d = Distance(at, other->transform()->position());
  float limit = other->gearType != gearType ? std::max(colliderRadius, other->colliderRadius)
                                            : colliderRadius + other->colliderRadius;
  return d < limit;
}

void GearBehaviour::OnTriggerEnter2D(engine::Collider2D& other) { Touching(other); }
// Stay repeats the test because the distance keeps changing while the colliders touch, and
// different kinds meet well before they count as overlapping.
void GearBehaviour::OnTriggerStay2D(engine::Collider2D& other) { Touching(other); }

void GearBehaviour::Touching(engine::Collider2D& other) {
  if (GearPoint* point = OwnerOf<GearPoint>(other)) {
    if (!Contains(gearPoints, point)) gearPoints.push_back(point);
    return;
  }
  GearBehaviour* gear = OwnerOf<GearBehaviour>(other);
  // Loose gears are ignored; a gear has to sit on a point to block a drop.
  if (!gear || gear == this || !gear->spaceOccupied()) return;
  // Other kinds may overlap unless a centre lies inside the other gear; gears of one kind may
  // only touch. A gear that no longer overlaps leaves the list, also when the colliders still
  // touch at exactly the meshing distance.
  if (Overlapping(transform()->position(), gear)) {
    if (!Contains(collidingGears, gear)) collidingGears.push_back(gear);
  } else if (Remove(collidingGears, gear)) {
    gear->SetDefaultMaterial();
  }
}

void GearBehaviour::OnTriggerExit2D(engine::Collider2D& other) {
  if (GearPoint* point = OwnerOf<GearPoint>(other)) {
    Remove(gearPoints, point);
    return;
  }
  if (GearBehaviour* gear = OwnerOf<GearBehaviour>(other)) {
    Remove(collidingGears, gear);
    gear->SetDefaultMaterial();
  }
}

}  // namespace fennow::Minigames::Gears
