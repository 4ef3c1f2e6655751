/*
 * Registers the body, its type enum and three collider kinds under the names scene data uses,
 * tying each field name to its member.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterPhysicsTypes(ComponentRegistry& reg) {
  // Rigidbody2D has a bodyType field of this enum, so the value names are registered ahead of it.
  reg.Enum<BodyType>("BodyType", {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}});
  reg.Type<Rigidbody2D>("Rigidbody2D")
      .Field("bodyType", &Rigidbody2D::bodyType)
      .Field("velocity", &Rigidbody2D::velocity)
      .Field("gravityScale", &Rigidbody2D::gravityScale)
      .Field("drag", &Rigidbody2D::drag)
      .Field("mass", &Rigidbody2D::mass);
  // isTrigger and offset belong to Collider2D but are listed for each concrete collider, next to
  // its own shape field.
  reg.Type<BoxCollider2D>("BoxCollider2D")
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Field("size", &BoxCollider2D::size);
  reg.Type<CircleCollider2D>("CircleCollider2D")
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Field("radius", &CircleCollider2D::radius);
  reg.Type<PolygonCollider2D>("PolygonCollider2D")
      .Field("isTrigger", &Collider2D::isTrigger)
      .Field("offset", &Collider2D::offset)
      .Field("points", &PolygonCollider2D::points);
}

}  // namespace engine
