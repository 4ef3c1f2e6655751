#include "engine/scene/builtin_types.h"

#include "engine/render/render_fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/smoke_spinner.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& reg) {
  RegisterSmokeTypes(reg);
  RegisterRenderTypes(reg);
  // Other engine modules add their Register<Module>Types(reg) calls here.
}

}  // namespace engine
