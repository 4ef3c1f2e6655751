#include "engine/scene/builtin_types.h"

#include "engine/anim/anim_types.h"
#include "engine/path/path_types.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/registry.h"
#include "engine/scene/smoke_spinner.h"
#include "engine/text/text_types.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& reg) {
  RegisterSmokeTypes(reg);
  RegisterPhysicsTypes(reg);
  RegisterPathTypes(reg);
  RegisterTextTypes(reg);
  RegisterAnimTypes(reg);
  // Other engine modules add their Register<Module>Types(reg) calls here.
}

}  // namespace engine
