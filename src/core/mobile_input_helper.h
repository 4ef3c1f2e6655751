#pragma once
// The on-screen controls of the mobile build: a joystick and the Confirm, tea-book and pause
// buttons, fed into the action map through a software controller so the rest of the game reads
// them as ordinary actions. The whole layer fades out while the hero cannot move, and stays hidden
// on a machine without a touch screen until the first touch.

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class CanvasGroup;
class SoftwareController;
class VirtualJoystick;
}  // namespace engine

namespace fennow::GameManagement::InputManagement {

class MobileButton;
class MobileConfirmButton;

class MobileInputHelper : public engine::Component {
 public:
  int playerId = 0;
  engine::Ref<MobileConfirmButton> confirmButton;
  engine::Ref<MobileButton> teaBookButton;
  engine::Ref<MobileButton> pauseButton;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::VirtualJoystick> virtualJoystick;
  engine::SoftwareController* customController = nullptr;
  bool hasHiddenCanvas = false;
  bool hiddenCanvasStateOverride = false;

  // Seconds of a fade of the whole layer.
  static constexpr float kFadeDuration = 0.25f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowConfirmButton(const engine::Component* icon);
  void HideConfirmButton();
  void ForceCanvasToShow(bool onlyJoystick);
  void ForceCanvasToHide();
  void ResetOverride();
  // A minigame's controls: the pause button shows (its menu opens from it); the tea book, the
  // Confirm button and, unless the minigame asked for it, the stick stay away. Released like any
  // override when the scene changes.
  void ShowPauseButton();
  void Subscribe();
  // Kept as the scene wiring and the input manager spell it.
  void Desubscribe();
  bool IsSubscribed() const { return feedListener != 0; }

  // One run of the feed: the joystick and buttons into the software controller.
  void Feed();
  // Whether the on-screen layer belongs on this machine now: a touch screen, or a finger has
  // touched since the start. Without, the layer stays hidden (keys, pad and mouse play).
  static bool TouchControlsWanted();

 private:
  void FadeCanvas(bool show);
  void SetSideButtonsActive(bool active);
  engine::ListenerId feedListener = 0;
  engine::ListenerId sceneListener = 0;
  bool forcedShow = false;  // the override wants the layer shown (once touch controls are wanted)
};

}  // namespace fennow::GameManagement::InputManagement
