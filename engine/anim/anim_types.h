#pragma once

namespace engine {
class ComponentRegistry;
// Animator with its scene fields.
void RegisterAnimTypes(ComponentRegistry& reg);
}  // namespace engine
