/*
 * Wraps engine::Destroy in a method without parameters, aimed at its own object.
 */
#include "src/presentation/background/destroy_self.h"

#include "engine/object/world.h"

namespace fennow::Background {

void DestroySelf::DestroyThisObject() { engine::Destroy(gameObject()); }

}  // namespace fennow::Background
