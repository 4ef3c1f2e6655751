/*
 * Adds velocity times frame time to the world position, so the speed does not depend on the frame
 * rate.
 */
#include "src/presentation/background/constant_scroll.h"

#include "engine/core/time.h"
#include "engine/object/transform.h"

namespace fennow::Background {

void ConstantScroll::Update() {
  transform()->SetPosition(transform()->position() + movementVector * engine::Time::DeltaTime());
}

}  // namespace fennow::Background
