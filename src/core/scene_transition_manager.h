#pragma once
// SceneTransitionManager: scene loading with cross-fades, one of the services on the game-manager object.
// Stand-in until the transition work lands: plain loads without the curtain.

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/scene/scene_manager.h"

namespace fennow::GameManagement {

class SceneTransitionManager : public engine::Component {
 public:
  void TransitionToScene(const std::string& scene) { engine::SceneManager::Get().LoadScene(scene); }
  void TransitionToScene(const std::string& scene, engine::Color, float) { TransitionToScene(scene); }
  void TransitionFennowToScene(const std::string& scene, engine::Vec3, bool) { TransitionToScene(scene); }
  void BringUpMap() {}
};

}  // namespace fennow::GameManagement
