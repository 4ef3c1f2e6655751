#pragma once
// One loose gear: picked up by the cursor, trailing it while held, dropped onto the nearest free
// mounting point it touches, or sent back to where it lay when the drop is not allowed.

#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/render/material.h"

namespace engine {
class SpriteRenderer;
class Collider2D;
}  // namespace engine

namespace fennow::Minigames::Gears {

class GearPoint;
class GearsCursorBehaviour;
class GearsMinigameManager;

class GearBehaviour : public engine::Component {
 public:
  static constexpr int kHeldSortingOrder = 10;

  // Scene fields.
  engine::Ref<GearsCursorBehaviour> cursor;
  int gearType = 0;
  engine::Material defaultMaterial;
  engine::Material invalidPointMaterial;

  engine::Ref<GearsMinigameManager> minigameManager;
  bool selected = false;
  engine::Vec3 initialPosition{};
  std::vector<engine::Ref<GearPoint>> gearPoints;
  float colliderRadius = 0;
  engine::Ref<GearPoint> spaceTaken;
  std::vector<engine::Ref<GearBehaviour>> collidingGears;
  std::vector<engine::Ref<GearBehaviour>> collidingBySpace;
  bool validAssignation = false;
  bool notSelectable = false;

  int gearTypeId() const { return gearType; }
  float gearRadius() const { return colliderRadius; }
  GearPoint* spaceOccupied() const { return spaceTaken.Get(); }
  bool isNotSelectable() const { return notSelectable; }
  void setNotSelectable(bool value) { notSelectable = value; }
  bool isSelected() const { return selected; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void Select();
  void Release();
  // The mounting point a drop would take now: the nearest one the gear touches, or none.
  GearPoint* currentPoint() const;
  void SetInvalidMaterial();
  void SetDefaultMaterial();
  engine::SpriteRenderer* Renderer() const { return gearRenderer; }

 private:
  void Touching(engine::Collider2D& other);
  // Whether this gear, placed at `at`, would overlap the other (by the kinds' rule).
  bool Overlapping(engine::Vec3 at, const GearBehaviour* other) const;
  void SetSortingOrder(int order);
  void StopMoves();

  engine::SpriteRenderer* gearRenderer = nullptr;
};

}  // namespace fennow::Minigames::Gears
