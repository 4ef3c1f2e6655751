/*
 * Keeps a body registered with the physics world while it is enabled, and holds forces and move
 * targets for the next step.
 */
#include "engine/physics/rigidbody2d.h"

#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (!registered_) return;
  if (Engine* e = Engine::TryGet())
    if (auto* w = e->TryService<PhysicsWorld>()) w->Unregister(this);
}

Vec2 Rigidbody2D::position() const { return transform() ? transform()->position().xy() : Vec2{}; }

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (mode == ForceMode2D::Impulse) {
    // An impulse of (6, 0) adds 3 to x at mass 2, and 6 at mass 0.
    velocity += force / (mass > 0 ? mass : 1.0f);
  } else {
    pendingForce_ += force;
  }
}

void Rigidbody2D::MovePosition(Vec2 worldPosition) {
  // A second call before the step replaces the first target.
  moveTarget_ = worldPosition;
  hasMoveTarget_ = true;
}

void Rigidbody2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(this);
}

void Rigidbody2D::OnDisable() {
  if (Engine* e = Engine::TryGet())
    if (auto* w = e->TryService<PhysicsWorld>()) w->Unregister(this);
}

}  // namespace engine
