#pragma once
// Base of the 2D colliders. A collider follows its object's transform (position, rotation and
// scale of the whole parent chain) and belongs to the nearest Rigidbody2D on its object or an
// ancestor, if any. A trigger reports enter/stay/exit to the components of both objects; a solid
// stops dynamic bodies and reports contacts. Switch one on and off with Component::SetEnabled.
//
// The shape fields (offset here, size/radius/points in the concrete colliders) are plain data:
// change them at any time, the world shape is rebuilt when it is next needed.

#include <cstdint>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/physics/shapes.h"

namespace engine {

class Rigidbody2D;
class PhysicsWorld;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger = false;
  Vec2 offset{};

  // The body this collider moves with, or null for a static collider.
  Rigidbody2D* attachedRigidbody() const;
  int layer() const;

  // World-space geometry as of now (recomputed when the transform or a shape field changed).
  const WorldShape& worldShape();
  const Aabb& bounds() { return worldShape().bounds; }
  bool OverlapPoint(Vec2 worldPoint) { return worldShape().ContainsPoint(worldPoint); }

  // Creation order; the later collider wins ties in point queries.
  std::uint32_t serial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider2D();
  // True when a shape field changed since the last BuildLocal.
  virtual bool LocalChanged() const = 0;
  // The shape in the object's space, offset included; remembers the fields it was built from.
  virtual void BuildLocal(WorldShape& local) = 0;

 private:
  friend class PhysicsWorld;
  std::uint32_t serial_;
  WorldShape local_;
  WorldShape world_;
  unsigned transformVersion_ = 0;
  bool worldValid_ = false;
  bool registered_ = false;
  Rigidbody2D* body_ = nullptr;  // kept by PhysicsWorld
};

}  // namespace engine
