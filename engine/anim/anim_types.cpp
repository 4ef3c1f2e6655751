/*
 * Registers Animator under its scene name, with two fields that a scene can fill and three methods
 * callable by name.
 */
#include "engine/anim/anim_types.h"

#include "engine/anim/animator.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterAnimTypes(ComponentRegistry& reg) {
  reg.Type<Animator>("Animator")
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Method("SetTrigger", &Animator::SetTrigger)
      .Method("ResetTrigger", &Animator::ResetTrigger)
      .Method("Play", &Animator::Play);
}

}  // namespace engine
