#pragma once
// Registers BezierPath and the two walkers with the scene registry.

namespace engine {
class ComponentRegistry;
void RegisterPathTypes(ComponentRegistry& reg);
}  // namespace engine
