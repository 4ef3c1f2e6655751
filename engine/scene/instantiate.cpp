/*
 * Builds live copies of object subtrees and prefab files inside a world batch. For a subtree,
 * CloneTree walks the original from the top down, creates each object and component, records the
 * pairs in a CloneMap and lists the new components. Only when the whole tree exists is that list
 * walked again to move references over to the clones. Prefabs take another path: a prepared
 * Blueprint is committed under the parent. Where a position is given, it is set before the
 * outermost batch opened here ends.
 */
#include "engine/scene/instantiate.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/scene/object_template.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene_loader.h"

namespace engine {

namespace {

// A cloned component waiting for its references to be remapped, kept with its type so the second
// pass needs no registry lookup.
struct Pending {
  const TypeInfo* type;
  Component* clone;
};

GameObject* CloneTree(GameObject* original, Transform* parent, CloneMap& map, std::vector<Pending>& made) {
  GameObject* go = GameObject::Create(original->name, parent);
  go->tag = original->tag;
  go->layer = original->layer;
  const Transform* from = original->transform();
  Transform* t = go->transform();
  t->SetLocalPosition(from->localPosition());
  t->SetLocalRotation(from->localRotation());
  t->SetLocalScale(from->localScale());
  if (!original->activeSelf()) go->SetActive(false);
  map.Add(original, go);
  for (const auto& c : original->components()) {
    if (c->IsDestroyed()) continue;
    const TypeInfo* type = Registry().Find(*c);
    if (!type) {
      Log::Warning("[Instantiate] '" + original->Path() +
                   "' has a component of an unregistered type; the clone goes without it");
      continue;
    }
    std::unique_ptr<Component> copy = type->Create();
    if (!copy) continue;
    // References copied here may still point into the original subtree; the RemapFields pass
    // redirects them later.
    type->CopyFields(*c, *copy);
    copy->SetEnabled(c->enabled());
    // Ownership moves to the object here, so the map and the remap pass work with the plain
    // pointer that comes back.
    Component* raw = go->AttachComponent(std::move(copy));
    map.Add(c.get(), raw);
    made.push_back({type, raw});
  }
  // Copy the list first: nothing runs during the batch, but keep the walk independent of it.
  std::vector<Transform*> children = original->transform()->children();
  for (Transform* child : children)
    if (!child->gameObject()->IsDestroyed()) CloneTree(child->gameObject(), t, map, made);
  return go;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, CloneMap& map) {
  if (!original || original->IsDestroyed()) {
    Log::Error("[Instantiate] the object to clone is gone");
    return nullptr;
  }
  // A destroyed parent counts as none, so the clone goes to the root instead of failing.
  if (parent && parent->gameObject()->IsDestroyed()) parent = nullptr;
  World& world = World::Get();
  world.BeginBatch();
  std::vector<Pending> made;
  GameObject* clone = CloneTree(original, parent, map, made);
  // This must wait for the full map. If a component on the first child refers to the second child,
  // the second has no entry while the first is being cloned, and remapping then would leave the
  // reference on the original.
  for (const Pending& p : made) p.type->RemapFields(*p.clone, map);
  world.EndBatch();
  return clone;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
  CloneMap map;
  return Instantiate(original, parent, map);
}

GameObject* Instantiate(GameObject* original, Vec3 position, float rotation, Transform* parent) {
  // Clone, place, then wake: Awake already sees the clone where it belongs.
  if (!original || original->IsDestroyed()) {
    Log::Error("[Instantiate] the object to clone is gone");
    return nullptr;
  }
  World& world = World::Get();
  // Encloses the batch that the inner Instantiate opens and closes, so its EndBatch does not wake
  // the clone before the pose below is set.
  world.BeginBatch();
  CloneMap map;
  GameObject* clone = Instantiate(original, parent, map);
  if (clone) {
    clone->transform()->SetPosition(position);
    clone->transform()->SetRotation(rotation);
  }
  world.EndBatch();
  return clone;
}

namespace {
// Makes a prefab's objects under parent, waking them together; placed first when asked.
GameObject* CommitPrefab(std::string_view name, Transform* parent, const Vec3* position, float rotation) {
  std::vector<std::string> errors;
  auto bp = Blueprint::PreparePrefab(name, errors);
  // Preparation fails before the batch opens and before Commit, so no object has to be undone.
  if (!bp) {
    for (const auto& e : errors) Log::Error("[Instantiate] " + e);
    return nullptr;
  }
  if (parent && parent->gameObject()->IsDestroyed()) parent = nullptr;
  World& world = World::Get();
  world.BeginBatch();
  std::vector<GameObject*> roots = bp->Commit(parent);
  // The first root stands for the prefab: it alone is placed and returned.
  GameObject* go = roots.empty() ? nullptr : roots.front();
  if (go && position) {
    go->transform()->SetPosition(*position);
    go->transform()->SetRotation(rotation);
  }
  world.EndBatch();
  return go;
}
}  // namespace

GameObject* InstantiatePrefab(std::string_view name, Vec3 position, float rotation, Transform* parent) {
  return CommitPrefab(name, parent, &position, rotation);
}

GameObject* InstantiatePrefab(std::string_view name, Transform* parent) {
  return CommitPrefab(name, parent, nullptr, 0);
}

GameObject* Instantiate(const ObjectTemplate& tmpl, Transform* parent) {
  // A live object wins over a prefab name; the prefab is used when the object reference yields
  // null.
  if (GameObject* go = tmpl.object.Get()) return Instantiate(go, parent);
  if (!tmpl.prefab.empty()) return InstantiatePrefab(tmpl.prefab, parent);
  Log::Error("[Instantiate] the template is empty or its object is gone");
  return nullptr;
}

}  // namespace engine
