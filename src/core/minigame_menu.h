#pragma once
// MinigameMenu: the pause prompt of a minigame. It pauses the minigame's own logic through
// scene-wired events, hides the minigame pointer, and offers to leave for a world scene.

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_event.h"

namespace engine {
class SpriteRenderer;
class Routine;
}  // namespace engine

namespace fennow::UI {
class PopUpPrompt;
}

namespace fennow::GameManagement {

class MinigameMenu : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> pointerToHide;
  bool inPause = false;
  UI::PopUpPrompt* pausePrompt = nullptr;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
  engine::SceneEvent pauseFunction;
  engine::SceneEvent renewFunction;
  // Leaving through the menu is giving up: when the scene wires the minigame's own give-up here
  // (the gears' EndMinigame(false), which writes its exit flag value and travels), exitMinigame
  // raises it instead of travelling by itself.
  engine::SceneEvent exitFunction;
  bool pauseCooldown = false;
  bool minigameBlock = false;

  bool InPause() const { return inPause; }
  void exitMinigame();
  void SetCooldown(bool value) { minigameBlock = value; }
  // The prompt's resume button; the same as pressing Pause again.
  void Resume();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Pause();
  void SetPointerActive(bool active);
  engine::Routine cooldown();
};

}  // namespace fennow::GameManagement
