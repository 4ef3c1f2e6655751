#pragma once
// LocalManager: what this scene is (area, tracks, resume point) and the scene's interaction
// registry. Stand-in until the per-scene manager lands: the instance slot and the registry.

#include <string>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "src/world/interaction/interaction_manager.h"

namespace fennow::GameManagement::LocalManager {

class LocalManager : public engine::Component {
 public:
  static LocalManager* Instance() { return instance; }
  Interaction::InteractionManager* InteractionManager = nullptr;
  // The scene's area: the name of its map location.
  std::string currentArea;
  const std::string& CurrentArea() const { return currentArea; }

  void Awake() override {
    if (instance && instance != this) {
      engine::Destroy(gameObject());
      return;
    }
    instance = this;
    InteractionManager = gameObject()->GetComponent<Interaction::InteractionManager>();
  }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  static inline LocalManager* instance = nullptr;
};

}  // namespace fennow::GameManagement::LocalManager
