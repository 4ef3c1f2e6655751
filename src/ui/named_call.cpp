/*
 * Resolves names through the engine registry in a fixed order, first the type, then the method,
 * then the component on the target, and makes the call once all three are found. PlayNamedSound
 * takes the same path and drops the result, so a missing player stays silent.
 */
#include "src/ui/named_call.h"

#include "engine/object/game_object.h"

namespace fennow::UI {

bool CallNamed(engine::GameObject* target, std::string_view typeName, std::string_view method,
               const engine::EventArg& arg) {
  if (!target || target->IsDestroyed()) return false;
  const engine::ComponentRegistry& reg = engine::Registry();
  const engine::TypeInfo* type = reg.Find(typeName);
  if (!type) return false;
  const engine::MethodInfo* m = type->FindMethod(method);
  if (!m) return false;
  engine::Component* c = reg.FindComponent(target, typeName);
  if (!c) return false;
  m->call(*c, arg);
  return true;
}

void PlayNamedSound(engine::GameObject* target, const std::string& clip) {
  CallNamed(target, "AudioSourceHandler", "PlayAudioByName", engine::EventArg(clip));
}

}  // namespace fennow::UI
