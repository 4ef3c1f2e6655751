#pragma once
// Plain (non-component) singletons that live for the whole run, and the manager that keeps them.

#include <memory>
#include <vector>

#include "engine/object/handle.h"

namespace engine {
class GameObject;
}

namespace fennow::NimbSDK {

class IGlobalObject {
 public:
  virtual ~IGlobalObject() = default;
  virtual void Active() = 0;
  virtual void Release() = 0;
};

class GlobalObjectManager {
 public:
  // Keeps the object alive for the rest of the run (the manager owns it from now on).
  static void Retain(IGlobalObject* object);
  static void Retain(engine::GameObject* sceneObject);
  // Releases every retained object, destroys every retained scene object, forgets both lists.
  static void Release();
  static void ResourcesCleanUp() {}

  static std::size_t RetainedObjectCount();
  static std::size_t RetainedSceneObjectCount();

 private:
  static std::vector<std::unique_ptr<IGlobalObject>>& Objects();
  static std::vector<engine::Ref<engine::GameObject>>& SceneObjects();
};

template <typename T>
class GlobalObject : public IGlobalObject {
 public:
  static T* Instance() {
    if (!_instance) {
      T* made = new T();
      _instance = made;
      made->Init();
      GlobalObjectManager::Retain(made);
    }
    return _instance;
  }

  virtual void Init() {}
  void Active() override {}
  void Release() override { _instance = nullptr; }

 protected:
  static inline T* _instance = nullptr;
};

}  // namespace fennow::NimbSDK
