/*
 * Creates objects, attaches components and keeps the active state and scene id of a subtree in
 * line with its parent. activeInHierarchy_ is a cached result: SetActive changes activeSelf_, then
 * the subtree is recomputed and the World hears which objects changed. In a move,
 * DetachFromParentForReparent has to run while parent_ is still the old parent, and
 * AttachAfterReparent once it is the new one.
 */
#include "engine/object/game_object.h"

#include <algorithm>

#include "engine/object/world.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)), id_(HandleTable::Allocate(this)), transform_(this) {}

GameObject::~GameObject() { HandleTable::Retire(id_); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  auto* go = new GameObject(std::move(name));
  World::Get().OnObjectCreated(go, parent);
  return go;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before the World is told of the component; from here on SetFrameHooks changes nothing.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  World::Get().OnComponentAdded(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  Transform* p = transform_.parent();
  bool parentActive = !p || p->gameObject()->activeInHierarchy_;
  std::vector<GameObject*> on, off;
  // The whole subtree has its new flags before the World is told of any change.
  PropagateActive(parentActive, on, off);
  World& w = World::Get();
  if (!off.empty()) w.OnDeactivated(off);
  if (!on.empty()) w.OnActivated(on);
}

void GameObject::PropagateActive(bool parentActive, std::vector<GameObject*>& turnedOn,
                                 std::vector<GameObject*>& turnedOff) {
  bool now = parentActive && activeSelf_;
  if (now != activeInHierarchy_) {
    activeInHierarchy_ = now;
    (now ? turnedOn : turnedOff).push_back(this);
  }
  for (Transform* c : transform_.children()) c->gameObject()->PropagateActive(now, turnedOn, turnedOff);
}

std::string GameObject::Path() const {
  std::string path = name;
  // For Leaf under Child under Root, path grows from "Leaf" to "Child/Leaf" to "Root/Child/Leaf".
  for (const Transform* t = transform_.parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
  return path;
}

int GameObject::RootIndex() const { return World::Get().RootIndex(this); }

void GameObject::DetachFromParentForReparent() {
  Transform* p = transform_.parent_;
  if (p) {
    std::erase(p->children_, &transform_);
  } else {
    World::Get().RemoveRoot(this);
  }
}

void GameObject::AttachAfterReparent() {
  Transform* p = transform_.parent_;
  SceneId scene = p ? p->gameObject()->scene_ : scene_;
  // Inactive objects are included, or they would keep the old scene id; a new root keeps its own.
  VisitSubtree(true, [scene](GameObject* go) {
    go->scene_ = scene;
    return true;
  });
  if (!p) World::Get().AddRoot(this);
}

}  // namespace engine
