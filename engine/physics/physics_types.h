#pragma once
// Registers the bodies and colliders with the scene registry.

namespace engine {
class ComponentRegistry;
void RegisterPhysicsTypes(ComponentRegistry& reg);
}  // namespace engine
