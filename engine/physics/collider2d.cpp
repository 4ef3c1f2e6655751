/*
 * Registers a collider with the physics world while enabled and caches its shape in world space.
 * worldShape rebuilds the local shape when a field changed, then maps it through the transform; if
 * neither the fields nor the transform version changed, the cached shape is returned.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {
std::uint32_t NextSerial() {
  static std::uint32_t next = 0;
  return ++next;
}
}  // namespace

Collider2D::Collider2D() : serial_(NextSerial()) {}

Collider2D::~Collider2D() {
  if (!registered_) return;
  if (Engine* e = Engine::TryGet())
    if (auto* w = e->TryService<PhysicsWorld>()) w->Unregister(this, false);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_; }

int Collider2D::layer() const { return gameObject() ? gameObject()->layer : 0; }

void Collider2D::OnEnable() {
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Register(this);
}

void Collider2D::OnDisable() {
  if (!registered_) return;
  if (Engine* e = Engine::TryGet())
    if (auto* w = e->TryService<PhysicsWorld>()) w->Unregister(this, true);
}

const WorldShape& Collider2D::worldShape() {
  Transform* t = transform();
  if (!t) return world_;
  const unsigned version = t->version();
  // Asked before BuildLocal, which records the current fields and so would make the answer false.
  const bool localChanged = LocalChanged();
  if (localChanged) BuildLocal(local_);
  if (worldValid_ && !localChanged && version == transformVersion_) return world_;
  transformVersion_ = version;
  worldValid_ = true;

  // The images of the origin and the two unit points give the affine map; subtracting o leaves the
  // pure axes.
  Vec3 o = t->TransformPoint({0, 0, 0});
  Vec3 x = t->TransformPoint({1, 0, 0});
  Vec3 y = t->TransformPoint({0, 1, 0});
  Affine2 a{o.xy(), (x - o).xy(), (y - o).xy()};
  // A negative determinant, as from scale (-1, 1), reverses the winding of the corners; the
  // reversal below restores it.
  const bool mirrored = a.axisX.x * a.axisY.y - a.axisX.y * a.axisY.x < 0;

  world_.isCircle = local_.isCircle;
  if (local_.isCircle) {
    world_.pieces.clear();
    world_.center = a.Apply(local_.center);
    world_.radius = local_.radius * std::max(a.axisX.Length(), a.axisY.Length());
  } else {
    world_.center = a.Apply(offset);
    world_.pieces.resize(local_.pieces.size());
    for (std::size_t i = 0; i < local_.pieces.size(); ++i) {
      const auto& src = local_.pieces[i].points;
      auto& dst = world_.pieces[i].points;
      dst.resize(src.size());
      for (std::size_t k = 0; k < src.size(); ++k) dst[k] = a.Apply(src[k]);
      if (mirrored) std::reverse(dst.begin(), dst.end());
    }
  }
  world_.ComputeBounds();
  return world_;
}

}  // namespace engine
