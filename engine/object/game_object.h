#pragma once
// GameObject: a named node of the scene tree with a Transform and a list of components.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/object/transform.h"

namespace engine {

// Scene ids: 0 is the "survives scene loads" scene, loaded scenes count up from 1.
using SceneId = int;
inline constexpr SceneId kPersistentScene = 0;

class GameObject {
 public:
  // Creates an active object at the root of the active scene (or under parent).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  ObjectId Id() const { return id_; }
  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  SceneId scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  // Adds a component: on an active object it wakes (Awake, then OnEnable) at once.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->SetFrameHooks(Component::FrameHooksOf<T>());
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  Component* AttachComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Self first, then descendants depth first. Inactive objects only with includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](GameObject* go) {
      if (!found) found = go->GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](GameObject* go) {
      for (T* t : go->GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // Self first, then ancestors.
  template <typename T>
  T* GetComponentInParent(bool includeInactive = false) {
    for (Transform* t = &transform_; t; t = t->parent()) {
      GameObject* go = t->gameObject();
      if (!includeInactive && !go->activeInHierarchy_) continue;
      if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Pre-order walk; the visitor returns false to stop. Destroyed objects are skipped.
  template <typename F>
  bool VisitSubtree(bool includeInactive, F&& visit) {
    if (destroyed_) return true;
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(this)) return false;
    for (Transform* child : transform_.children())
      if (!child->gameObject()->VisitSubtree(includeInactive, visit)) return false;
    return true;
  }

  // The path of names from the root, "Root/Child/Leaf".
  std::string Path() const;

  // Internal, used by Transform and World.
  int RootIndex() const;
  void DetachFromParentForReparent();
  void AttachAfterReparent();
  void RefreshActiveInHierarchy();

 private:
  friend class World;
  explicit GameObject(std::string name);
  void PropagateActive(bool parentActive, std::vector<GameObject*>& turnedOn, std::vector<GameObject*>& turnedOff);

  ObjectId id_{};
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  SceneId scene_ = 1;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool inBatch_ = false;    // created during a batch: callbacks wait for the batch's end
  bool leftRoots_ = false;  // taken off the root list ahead of its deletion (many go at once)
};

}  // namespace engine
