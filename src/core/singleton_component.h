#pragma once
// A component with one live instance: Instance() finds it in the loaded scenes or, failing that,
// makes one on a fresh object; duplicates remove themselves when they wake.
//
// T derives from SingletonComponent<T> and names itself with
//   static constexpr const char* kFullTypeName = "...";

#include <string>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/handle.h"
#include "engine/object/world.h"

namespace fennow {

template <typename T>
class SingletonComponent : public engine::Component {
 public:
  static T* Instance() {
    if (T* live = instance.Get()) return live;
    engine::World& world = engine::World::Get();
    if (T* found = world.FindObjectOfType<T>()) {
      instance = found;
      return found;
    }
    engine::Log::Error(std::string(T::kFullTypeName) + "is nothing");
    engine::GameObject* go = engine::GameObject::Create(T::kFullTypeName);
    // Register before the new component wakes, so its own CheckInstance sees itself.
    creating = true;
    T* made = go->AddComponent<T>();
    creating = false;
    instance = made;
    return made;
  }

  // True when this is the registered instance; otherwise removes this component (its object
  // stays) and answers false.
  bool CheckInstance() {
    if (creating) return true;
    if (Instance() == static_cast<T*>(this)) return true;
    engine::Destroy(this);
    return false;
  }

  // A derived class that needs its own Awake calls this one first.
  void Awake() override { CheckInstance(); }

 protected:
  // The registered instance; empty once it is destroyed.
  static inline engine::Ref<T> instance;

 private:
  static inline bool creating = false;
};

}  // namespace fennow
