/*
 * Turns pointer presses and releases into Select and Release calls on a gear. Trigger callbacks
 * remember the gear and the button under the pointer, and LateUpdate acts on them. While selecting
 * is true the remembered gear is locked, so brushing against other gears does not change what a
 * release will drop. Input is ignored once the manager reports the end.
 */
#include "src/minigames/gears/gears_cursor_behaviour.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/minigame_input.h"
#include "src/minigames/gears/gear_behaviour.h"
#include "src/minigames/gears/gears_minigame_manager.h"

namespace fennow::Minigames::Gears {

namespace {
// Searches the parents too, so a collider on a child object still leads to its gear.
GearBehaviour* GearOf(engine::Collider2D& c) {
  engine::GameObject* go = c.gameObject();
  return go ? go->GetComponentInParent<GearBehaviour>(true) : nullptr;
}
}  // namespace

void GearsCursorBehaviour::Awake() {
  cursorController = gameObject()->GetComponent<CursorMovement>();
  if (engine::Transform* sprite = transform()->GetChild(0)) sprite->gameObject()->SetActive(false);
}

void GearsCursorBehaviour::LateUpdate() {
  GearsMinigameManager* manager = minigameManager.Get();
  if (manager && manager->MinigameEnded()) return;
  // The pointer button (a touch counts) always picks up; a steered pointer also answers Confirm.
  CursorMovement* movement = cursorController.Get();
  wasSimulatingCursor = movement && movement->simulatingCursor();
  didSelect = MinigameInput::SelectDown(wasSimulatingCursor);
  didRelease = MinigameInput::SelectUp(wasSimulatingCursor);

  if (didSelect) {
    if (MinigameInput::AnyTouch()) {
      // A finger lands where the cursor has not been yet: look under it.
      gear.Reset();
      engine::Camera* cam = engine::Camera::main();
      engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
      int layer = engine::Layers::FromName("Stamp");
      // A negative layer must not reach Bit, which turns the index into a mask.
      if (cam && physics && layer >= 0) {
        engine::Vec2 world = cam->ScreenToWorldPoint(MinigameInput::PointerScreenPosition()).xy();
        for (engine::Collider2D* hit : physics->OverlapPointAll(world, engine::Layers::Bit(layer))) {
          GearBehaviour* found = GearOf(*hit);
          // The first gear hit wins; further hits under the same finger are ignored.
          if (found && !gear && !selecting) gear = found;
        }
      }
    }
    // Buttons come before gears, so a press where both overlap does not also lift the gear.
    if (engine::Button* button = targetButton.Get(); button && button->IsInteractable()) {
      button->Press();
      return;
    }
    if (GearBehaviour* g = gear.Get(); g && !g->isNotSelectable()) {
      g->Select();
      selecting = true;
      return;
    }
  }
  if (didRelease) {
    if (GearBehaviour* g = gear.Get()) {
      g->Release();
      selecting = false;
    }
  }
}

void GearsCursorBehaviour::OnTriggerEnter2D(engine::Collider2D& other) { Touching(other); }
void GearsCursorBehaviour::OnTriggerStay2D(engine::Collider2D& other) { Touching(other); }

void GearsCursorBehaviour::Touching(engine::Collider2D& other) {
  if (GearBehaviour* g = GearOf(other)) {
    // The first gear touched stays the target until the pointer leaves it, even if another one
    // overlaps.
    if (!gear && !selecting) gear = g;
    return;
  }
  if (engine::GameObject* go = other.gameObject())
    if (auto* button = go->GetComponent<engine::Button>()) targetButton = button;
}

void GearsCursorBehaviour::OnTriggerExit2D(engine::Collider2D& other) {
  if (GearBehaviour* g = GearOf(other)) {
    // A held gear trails behind and may lose contact with the pointer; forgetting it then would
    // leave the release with nothing to put down.
    if (gear.Get() == g && !selecting) gear.Reset();
    return;
  }
  targetButton.Reset();
}

}  // namespace fennow::Minigames::Gears
