#pragma once
// Calls a registered method of a component by its registered type name, the same way a
// scene-wired event does. Menus use it to reach sibling services (the named-clip player, the
// question boxes) that live in other folders, without including their headers.

#include <string>
#include <string_view>

#include "engine/scene/registry.h"

namespace engine {
class GameObject;
}

namespace fennow::UI {

// Runs `method` of the first component of type `typeName` on `target`; false when the object,
// the component or the method is missing (nothing is called then).
bool CallNamed(engine::GameObject* target, std::string_view typeName, std::string_view method,
               const engine::EventArg& arg = {});

// Plays a named clip through the object's named-clip player ("AudioSourceHandler"), if any.
void PlayNamedSound(engine::GameObject* target, const std::string& clip);

}  // namespace fennow::UI
