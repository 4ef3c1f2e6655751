/*
 * Fills the given registry with the easing names and the component types of each engine module.
 * Every call works on the reg passed in, because this runs while Registry() is still in its first
 * use.
 */
#include "engine/scene/builtin_types.h"

#include "engine/anim/anim_types.h"
#include "engine/audio/audio_types.h"
#include "engine/path/path_types.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/smoke_spinner.h"
#include "engine/text/text_types.h"
#include "engine/tween/ease.h"

namespace engine {

namespace {
// Easing curves by their names ("Linear", "OutSine", "InOutQuad", ...).
void RegisterEaseNames(ComponentRegistry& reg) {
  std::vector<std::pair<std::string, Ease>> names;
  // Casting the index relies on the Ease values running from 0 to kEaseCount - 1 without gaps.
  for (int i = 0; i < kEaseCount; ++i) names.emplace_back(EaseName(static_cast<Ease>(i)), static_cast<Ease>(i));
  reg.Enum<Ease>("Ease", names);
}
}  // namespace

void RegisterEngineTypes(ComponentRegistry& reg) {
  RegisterEaseNames(reg);
  RegisterSmokeTypes(reg);
  RegisterPhysicsTypes(reg);
  RegisterPathTypes(reg);
  RegisterAudioTypes(reg);
  RegisterRenderTypes(reg);
  RegisterTextTypes(reg);
  RegisterAnimTypes(reg);
  // Other engine modules add their Register<Module>Types(reg) calls here.
}

}  // namespace engine
