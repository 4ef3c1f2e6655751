#pragma once
// The engine's own component types, registered once with the program's registry.

namespace engine {

class ComponentRegistry;

// Called by Registry() on its first use. Each engine module that has component types adds one
// line here calling its own Register<Module>Types(reg); those functions take the registry as an
// argument and must not call Registry() themselves.
void RegisterEngineTypes(ComponentRegistry& reg);

}  // namespace engine
