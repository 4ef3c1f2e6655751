#pragma once

namespace engine {
class ComponentRegistry;
// TextLabel and Typewriter with their scene fields.
void RegisterTextTypes(ComponentRegistry& reg);
}  // namespace engine
