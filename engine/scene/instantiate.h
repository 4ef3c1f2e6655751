#pragma once
// Instantiation: clones of object subtrees, and prefab files made into objects at run time.
// The new objects wake as one batch (every Awake, then every OnEnable); their Starts run in the
// next Start pass.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/object/game_object.h"
#include "engine/scene/field_codec.h"

namespace engine {

struct ObjectTemplate;

// Clones original and its children: name, active flag, layer, tag, local pose and every
// component of a registered type (its registered fields copied; components of unregistered
// types are left out with a warning). References that point inside the cloned subtree are
// pointed at the clone's counterparts. The clone goes under parent (keeping the original's
// local pose) or at the root of the active scene. Null when original is null or destroyed.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
// The same, then places the clone at a world position and z rotation.
GameObject* Instantiate(GameObject* original, Vec3 position, float rotation, Transform* parent = nullptr);
// Fills map with every original -> clone pair (objects and components).
GameObject* Instantiate(GameObject* original, Transform* parent, CloneMap& map);

// Clones the component's object and returns the clone's matching component.
template <typename T>
T* Instantiate(T* component, Transform* parent = nullptr);

// A prefab file assets/prefabs/<name>.json. Errors (missing file, bad fields, dangling
// references) are logged with the file and JSON path; nothing is created then.
GameObject* InstantiatePrefab(std::string_view name, Transform* parent = nullptr);
GameObject* InstantiatePrefab(std::string_view name, Vec3 position, float rotation, Transform* parent = nullptr);

// An object template field: the scene subtree or the prefab it names.
GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent = nullptr);

template <typename T>
T* Instantiate(T* component, Transform* parent) {
  if (!component) return nullptr;
  CloneMap map;
  GameObject* clone = Instantiate(component->gameObject(), parent, map);
  Component* c = clone ? map.Find(static_cast<const Component*>(component)) : nullptr;
  return dynamic_cast<T*>(c);
}

}  // namespace engine
