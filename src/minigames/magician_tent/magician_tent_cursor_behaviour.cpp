#include "src/minigames/magician_tent/magician_tent_cursor_behaviour.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "src/minigames/common/cursor_movement.h"
#include "src/minigames/common/minigame_input.h"
#include "src/minigames/magician_tent/tent_object.h"

namespace fennow::Minigames::MagicianTent {

namespace {
TentObject* TentObjectOf(engine::Collider2D& c) {
  engine::GameObject* go = c.gameObject();
  return go ? go->GetComponent<TentObject>() : nullptr;
}
}  // namespace

void MagicianTentCursorBehaviour::Awake() {
  cursorController = gameObject()->GetComponent<CursorMovement>();
  currentObject.Reset();
}

TentObject* MagicianTentCursorBehaviour::ObjectUnderPointer() {
  engine::Camera* cam = engine::Camera::main();
  engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
  if (!cam || !physics) return nullptr;
  engine::Vec2 world = cam->ScreenToWorldPoint(MinigameInput::PointerScreenPosition()).xy();
  for (engine::Collider2D* hit : physics->OverlapPointAll(world))
    if (TentObject* object = TentObjectOf(*hit); object && !object->Found()) return object;
  return nullptr;
}

void MagicianTentCursorBehaviour::Update() {
  CursorMovement* movement = cursorController.Get();
  const bool steered = movement && movement->simulatingCursor();
  // The pointer picture shows only while it is steered: a finger or the mouse needs none.
  if (engine::Transform* pointer = transform()->GetChild(0)) pointer->gameObject()->SetActive(steered);
  if (!MinigameInput::SelectDown(steered)) return;
  // A finger or the mouse finds what lies under it, even when a quick click has come and gone
  // within one frame; a steered pointer what it covers.
  TentObject* object = steered ? currentObject.Get() : ObjectUnderPointer();
  if (object) object->ClickObject();
}

void MagicianTentCursorBehaviour::OnTriggerEnter2D(engine::Collider2D& other) {
  if (TentObject* object = TentObjectOf(other)) currentObject = object;
}
void MagicianTentCursorBehaviour::OnTriggerStay2D(engine::Collider2D& other) {
  // A found object leaves the picture without an exit: the next one under the pointer counts.
  if (!currentObject || currentObject->Found())
    if (TentObject* object = TentObjectOf(other); object && !object->Found()) currentObject = object;
}

void MagicianTentCursorBehaviour::OnTriggerExit2D(engine::Collider2D& other) {
  if (TentObjectOf(other)) currentObject.Reset();
}

}  // namespace fennow::Minigames::MagicianTent
