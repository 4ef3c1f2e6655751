/*
 * Each setter reads the whole position, replaces one coordinate and writes it back; a null
 * transform is ignored.
 */
#include "src/ui/transform_extensions.h"

#include "engine/object/transform.h"

namespace fennow::Tools::Extensions {

void SetX(engine::Transform* transform, float x) {
  if (!transform) return;
  engine::Vec3 p = transform->position();
  transform->SetPosition({x, p.y, p.z});
}

void SetY(engine::Transform* transform, float y) {
  if (!transform) return;
  engine::Vec3 p = transform->position();
  transform->SetPosition({p.x, y, p.z});
}

}  // namespace fennow::Tools::Extensions
