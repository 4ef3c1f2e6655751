#pragma once
// Registers AudioSource with the scene registry.

namespace engine {
class ComponentRegistry;
void RegisterAudioTypes(ComponentRegistry& reg);
}  // namespace engine
