#include "engine/scene/builtin_types.h"

#include "engine/audio/audio_types.h"
#include "engine/path/path_types.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/registry.h"
#include "engine/scene/smoke_spinner.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& reg) {
  RegisterSmokeTypes(reg);
  RegisterPhysicsTypes(reg);
  RegisterPathTypes(reg);
  RegisterAudioTypes(reg);
  // Other engine modules add their Register<Module>Types(reg) calls here.
}

}  // namespace engine
