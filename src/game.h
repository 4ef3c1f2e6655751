#pragma once
// The game's entry into the engine: registers every game component type with the scene registry.

namespace fennow {

void RegisterGameTypes();

}  // namespace fennow
