#pragma once
// The world: every live GameObject of every loaded scene, the lifecycle passes the frame runs
// over them, lookups, and deferred destruction.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/game_object.h"

namespace engine {

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world of the running engine. There is exactly one while an Engine exists.
  static World& Get();
  static World* TryGet() { return current_; }

  // Scenes.
  SceneId activeScene() const { return activeScene_; }
  void SetActiveScene(SceneId id) { activeScene_ = id; }
  SceneId NewSceneId() { return ++lastSceneId_; }
  std::vector<GameObject*> Roots(SceneId scene) const;
  const std::vector<GameObject*>& AllRoots() const { return roots_; }
  // Moves a root object (or the root of the given object) into the scene that survives loads.
  void DontDestroyOnLoad(GameObject* go);
  // Destroys every object of the scene now: every OnDisable/OnDestroy first, then the memory.
  void DestroyScene(SceneId scene);

  // Lookups. Find takes a name or an "A/B/C" path and sees active objects only;
  // FindByPath sees inactive objects too.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindByPath(std::string_view path, bool includeInactive = true) const;
  std::vector<GameObject*> FindObjectsWithNameContaining(std::string_view text, bool includeInactive = false) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    for (GameObject* root : roots_) {
      if (found) break;
      root->VisitSubtree(includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
      });
    }
    return found;
  }
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : roots_)
      for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
  }

  // Destruction. Destroy marks at once (handles empty, no more callbacks but the destroy ones,
  // routines stopped) and frees at the end of the frame's logic.
  void Destroy(GameObject* go, float delaySeconds = 0);
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* go);

  // Objects created between BeginBatch and EndBatch wake together: every Awake of the batch,
  // then every OnEnable. Scene loads and instantiation use it.
  void BeginBatch();
  void EndBatch();
  bool InBatch() const { return batchDepth_ > 0; }

  // Frame passes.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void FlushDestroys();

  std::size_t ObjectCount() const { return objectCount_; }

  // Internal plumbing for GameObject and Component.
  void OnObjectCreated(GameObject* go, Transform* parent);
  void OnComponentAdded(Component* c);
  void OnActivated(const std::vector<GameObject*>& turnedOn);
  void OnDeactivated(const std::vector<GameObject*>& turnedOff);
  void OnComponentEnabledChanged(Component* c, bool enabled);
  void RemoveRoot(GameObject* go);
  void AddRoot(GameObject* go);
  int RootIndex(const GameObject* go) const;

  // Runs a lifecycle hook, logging (not propagating) anything it throws.
  static void Invoke(Component* c, void (Component::*hook)(), const char* hookName);

 private:
  void MarkDestroyed(GameObject* go);
  void RunDestroyCallbacks(GameObject* go);
  void Delete(GameObject* go);
  void DeleteAll(const std::vector<GameObject*>& objects);
  void QueueStart(Component* c);
  void Wake(const std::vector<GameObject*>& objects);

  static inline World* current_ = nullptr;

  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // creation order; destroyed ones dropped on flush
  // The same, narrowed to the components whose type has each per-frame hook.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_;
  void EraseDestroyedComponents();
  std::vector<Component*> startQueue_;
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
  struct Delayed {
    Ref<GameObject> object;
    double due;
  };
  std::vector<Delayed> delayed_;
  std::vector<GameObject*> batch_;
  int batchDepth_ = 0;
  bool componentsDirty_ = false;
  SceneId activeScene_ = 1;
  SceneId lastSceneId_ = 1;
  std::size_t objectCount_ = 0;
};

// Shorthands game code reads naturally.
inline void Destroy(GameObject* go, float delay = 0) { World::Get().Destroy(go, delay); }
inline void Destroy(Component* c) { World::Get().Destroy(c); }
inline void DontDestroyOnLoad(GameObject* go) { World::Get().DontDestroyOnLoad(go); }

}  // namespace engine
