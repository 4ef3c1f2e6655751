#pragma once
// Reaching components of the conversation system through the scene registry, by their
// registered type, field and method names, as scene-wired events do.

#include <string>
#include <vector>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace fennow::Events {

// The first component on the object whose registered type name ends with typeSuffix and that
// has the registered field (any field when empty), or null.
engine::Component* FindRegistered(const engine::GameObject* go, const std::string& typeSuffix,
                                  const std::string& field = "");
bool HasRegisteredField(const engine::Component& c, const std::string& field);
// Sets a registered field from a string / bool value; false (and an error) if it has none.
bool SetRegisteredField(engine::Component& c, const std::string& field, const std::string& value);
bool SetRegisteredField(engine::Component& c, const std::string& field, bool value);
bool SetRegisteredField(engine::Component& c, const std::string& field, const std::vector<std::string>& values);
// Calls a registered method with a string or no argument; false (and an error) if it has none.
bool CallRegistered(engine::Component& c, const std::string& method, const std::string& arg);
bool CallRegistered(engine::Component& c, const std::string& method);

}  // namespace fennow::Events
