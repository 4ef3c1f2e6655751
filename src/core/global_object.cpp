/*
 * Keeps two lists for the whole run, one of owned plain objects and one of references to scene
 * objects, and empties both in Release.
 */
#include "src/core/global_object.h"

#include "engine/object/game_object.h"
#include "engine/object/world.h"

namespace fennow::NimbSDK {

std::vector<std::unique_ptr<IGlobalObject>>& GlobalObjectManager::Objects() {
  // Built on first use, so other static initialisers can call Retain early.
  static std::vector<std::unique_ptr<IGlobalObject>> objects;
  return objects;
}

std::vector<engine::Ref<engine::GameObject>>& GlobalObjectManager::SceneObjects() {
  static std::vector<engine::Ref<engine::GameObject>> objects;
  return objects;
}

void GlobalObjectManager::Retain(IGlobalObject* object) {
  // Ownership passes to the list's unique_ptr, so the object must come from new and be retained
  // only once.
  if (object) Objects().emplace_back(object);
}

void GlobalObjectManager::Retain(engine::GameObject* sceneObject) {
  if (sceneObject) SceneObjects().emplace_back(sceneObject);
}

void GlobalObjectManager::Release() {
  // Take the lists first: a Release may retain again, which then starts fresh lists.
  auto objects = std::move(Objects());
  auto sceneObjects = std::move(SceneObjects());
  Objects().clear();
  SceneObjects().clear();
  // The objects are deleted when the local list goes out of scope, after each has had its Release
  // call.
  for (auto& o : objects) o->Release();
  if (engine::World* world = engine::World::TryGet())
    for (auto& ref : sceneObjects)
      if (engine::GameObject* go = ref.Get()) world->Destroy(go);
}

std::size_t GlobalObjectManager::RetainedObjectCount() { return Objects().size(); }
std::size_t GlobalObjectManager::RetainedSceneObjectCount() { return SceneObjects().size(); }

}  // namespace fennow::NimbSDK
