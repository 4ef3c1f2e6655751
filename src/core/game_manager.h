#pragma once
// The one persistent game manager: survives scene loads and holds the five core services that
// sit on its own object. A later manager object removes itself.

#include "engine/object/component.h"

namespace fennow::GameManagement {

class Settings;
class ButtonPrompts;
class SceneTransitionManager;
class InputManager;
namespace SaveSystem {
class SaveManager;
}

class GameManager : public engine::Component {
 public:
  GameManagement::Settings* Settings = nullptr;
  GameManagement::ButtonPrompts* ButtonPrompts = nullptr;
  GameManagement::SceneTransitionManager* SceneTransition = nullptr;
  GameManagement::InputManager* InputManager = nullptr;
  GameManagement::SaveSystem::SaveManager* SaveManager = nullptr;

  // The live manager, or null.
  static GameManager* Instance() { return instance; }

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline GameManager* instance = nullptr;
};

}  // namespace fennow::GameManagement
