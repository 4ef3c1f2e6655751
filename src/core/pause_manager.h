#pragma once
// PauseManager: the Pause action opens the pause prompt, stops the hero and the on-screen
// joystick, and offers to resume or to quit to the main menu.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/scene/scene_manager.h"

namespace engine {
class VirtualJoystick;
class Routine;
}  // namespace engine

namespace fennow::UI {
class PopUpPrompt;
}

namespace fennow::GameManagement {

class PauseManager : public engine::Component {
 public:
  bool inPausableScene = true;
  engine::Ref<engine::VirtualJoystick> virtualJoystick;
  UI::PopUpPrompt* pausePrompt = nullptr;
  bool inPause = false;

  void Unpause();
  void QuitToMenu();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SizePrompt();
  void CenterPrompt();
  engine::Routine restoreMovementAtEndOfFrame();
  engine::ListenerId sceneListener = 0;
  bool subscribed = false;
};

}  // namespace fennow::GameManagement
