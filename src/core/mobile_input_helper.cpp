/*
 * Drives the on-screen control layer: what it feeds into the software controller and when it is
 * seen. Feed runs on the input update and copies stick and buttons across, while Update fades the
 * canvas by touch use and by whether the player can move. The force calls and ShowPauseButton set
 * an override that suspends those rules until ResetOverride, which the scene listener also calls.
 * hasHiddenCanvas is the shared record of the state last asked for, so a fade starts only on a
 * change.
 */
#include "src/core/mobile_input_helper.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/virtual_joystick.h"
#include "src/core/game_manager.h"
#include "src/core/mobile_button.h"
#include "src/core/mobile_confirm_button.h"
#include "src/core/save_manager.h"
#include "src/world/player/player_controller.h"

namespace fennow::GameManagement::InputManagement {

namespace {
constexpr const char* kCoffeeCartScene = "CoffeeCartMinigame";

// A held left button or any finger on the screen.
bool AnyTouch() {
  engine::InputSystem& input = engine::InputSystem::Get();
  return input.PointerButton(engine::MouseButton::Left) || input.pointers().AnyHeld();
}
}  // namespace

void MobileInputHelper::Awake() {
  // A joystick wired in the scene wins, then an object found by path, then one among the children.
  if (!virtualJoystick) {
    if (engine::GameObject* go = engine::World::Get().FindByPath("VirtualJoystick"))
      virtualJoystick = go->GetComponent<engine::VirtualJoystick>();
    if (!virtualJoystick)
      if (auto* found = gameObject()->GetComponentInChildren<engine::VirtualJoystick>(true)) virtualJoystick = found;
  }
  if (engine::InputPlayer* p = engine::InputSystem::Get().actions().GetPlayer(playerId))
    customController = p->GetSoftwareController(0);
  if (!customController)
    engine::Log::Error("[MobileInputHelper] Player " + std::to_string(playerId) +
                       " has no software controller for the on-screen controls.");
  if (engine::CanvasGroup* g = canvasGroup.Get()) {
    // The starting alpha decides the first state: 0 counts as hidden and takes no touches, while
    // 0.5 already counts as shown.
    hasHiddenCanvas = g->alpha <= 0.0f;
    g->blocksRaycasts = g->interactable = !hasHiddenCanvas;
  }
}

void MobileInputHelper::Start() {
  Subscribe();
  // An override belongs to the scene that set it (a minigame that shows only the stick): however
  // that scene is left (won, given up, exited through its menu), the next one gets the tea-book
  // and pause buttons back. Quitting to the menu makes a fresh helper anyway.
  sceneListener =
      engine::SceneManager::Get().activeSceneChanged.Subscribe([this](const std::string&, const std::string&) {
        // Without an override there is nothing to undo, and the buttons keep the state they have.
        if (hiddenCanvasStateOverride) ResetOverride();
      });
}

void MobileInputHelper::OnDestroy() {
  if (sceneListener)
    if (engine::SceneManager* sm = engine::SceneManager::TryGet()) sm->activeSceneChanged.Unsubscribe(sceneListener);
  sceneListener = 0;
  Desubscribe();
  // Nothing may stay pressed once the controls are gone.
  if (customController) customController->Clear();
}

void MobileInputHelper::Subscribe() {
  // A second subscription would feed twice per update and overwrite the id needed to remove the
  // first.
  if (feedListener) return;
  engine::ActionMap& map = engine::InputSystem::Get().actions();
  feedListener = map.inputSourceUpdate.Subscribe([this] { Feed(); });
}

void MobileInputHelper::Desubscribe() {
  if (!feedListener) return;
  if (engine::InputSystem* input = engine::InputSystem::TryGet())
    input->actions().inputSourceUpdate.Unsubscribe(feedListener);
  // A zero id means not subscribed, which lets Subscribe run again later.
  feedListener = 0;
}

void MobileInputHelper::Feed() {
  // From here each control is written on every call, released ones as 0 or false, so a let-go
  // button does not stay pressed in the controller.
  if (!customController) return;
  const engine::VirtualJoystick* stick = virtualJoystick.Get();
  customController->SetAxis("JoystickX", stick ? stick->Horizontal() : 0.0f);
  customController->SetAxis("JoystickY", stick ? stick->Vertical() : 0.0f);
  const MobileButton* book = teaBookButton.Get();
  const MobileButton* pause = pauseButton.Get();
  customController->SetButton("Book", book && book->IsDown());
  customController->SetButton("Pause", pause && pause->IsDown());
  const MobileConfirmButton* confirm = confirmButton.Get();
  const bool confirmDown = confirm && confirm->IsDown();
  bool confirmHeld;
  if (const Player::PlayerController* player = Player::PlayerController::Instance()) {
    // While the hero cannot move (dialogue, cutscenes) a tap anywhere advances.
    confirmHeld = player->movementEnabled ? confirmDown : AnyTouch();
  } else if (engine::SceneManager::Get().ActiveSceneName() == kCoffeeCartScene) {
    // This scene has no player to ask, yet a tap elsewhere must not count as Confirm; only the
    // button does.
    confirmHeld = confirmDown;
  } else {
    confirmHeld = AnyTouch();
  }
  customController->SetButton("Confirm", confirmHeld);
}

// On a machine without a touch screen the layer stays away until a finger touches; from then on
// it shows as on a phone (and the mouse may drag the stick too).
bool MobileInputHelper::TouchControlsWanted() {
  engine::InputSystem* input = engine::InputSystem::TryGet();
  return input && input->TouchInUse();
}

void MobileInputHelper::Update() {
  // An override skips the book and movement rules below. A forced show requested before any touch
  // waits here: the first touch fades the canvas in, and hasHiddenCanvas then keeps it from
  // repeating.
  if (hiddenCanvasStateOverride) {
    if (forcedShow && hasHiddenCanvas && TouchControlsWanted()) FadeCanvas(true);
    return;
  }
  if (MobileButton* book = teaBookButton.Get()) {
    GameManager* gm = GameManager::Instance();
    SaveSystem::SaveManager* save = gm ? gm->SaveManager : nullptr;
    // Contains is checked before Find's result is dereferenced. Only 0 and 1 switch the button;
    // another value or a missing flag leaves it as it is.
    if (save && save->flags.Contains("hasBook")) {
      int value = *save->flags.Find("hasBook");
      if (value == 0) book->gameObject()->SetActive(false);
      else if (value == 1) book->gameObject()->SetActive(true);
    }
  }
  const Player::PlayerController* player = Player::PlayerController::Instance();
  if (!TouchControlsWanted()) {
    if (!hasHiddenCanvas) FadeCanvas(false);
    return;
  }
  // The multi-target dialogue flag only holds back the fade in. A canvas already shown is hidden
  // by lost movement or by no touch use, not by that flag.
  if (!player || !player->movementEnabled) {
    if (!hasHiddenCanvas) FadeCanvas(false);
  } else if (hasHiddenCanvas && !player->IsInMultiTargetDialogue) {
    FadeCanvas(true);
  }
}

void MobileInputHelper::FadeCanvas(bool show) {
  // Flipped at once rather than when the fade ends; otherwise Update would start a new tween every
  // frame during the fade.
  hasHiddenCanvas = !show;
  engine::CanvasGroup* g = canvasGroup.Get();
  if (!g) return;
  // Hidden controls take no touches: a finger meant for a minigame must not steer the stick.
  g->blocksRaycasts = show;
  g->interactable = show;
  // The tween writes straight into the group's alpha, so it is linked to the group that owns that
  // memory.
  engine::Tweens::Float(&g->alpha, show ? 1.0f : 0.0f, kFadeDuration).SetEase(engine::Ease::OutCubic).SetLink(g);
}

void MobileInputHelper::SetSideButtonsActive(bool active) {
  if (MobileButton* b = teaBookButton.Get()) b->gameObject()->SetActive(active);
  if (MobileButton* b = pauseButton.Get()) b->gameObject()->SetActive(active);
}

void MobileInputHelper::ShowConfirmButton(const engine::Component* icon) {
  MobileConfirmButton* button = confirmButton.Get();
  if (!button) return;
  // Stays null for a missing or destroyed icon, or one with no sprite renderer; Show then falls
  // back to the button's own picture.
  std::shared_ptr<engine::Sprite> sprite;
  if (icon && !icon->IsDestroyed())
    if (auto* r = icon->gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite = r->sprite();
  button->Show(std::move(sprite));
}

void MobileInputHelper::HideConfirmButton() {
  if (MobileConfirmButton* button = confirmButton.Get()) button->Hide();
}

void MobileInputHelper::ForceCanvasToShow(bool onlyJoystick) {
  forcedShow = true;
  if (TouchControlsWanted()) FadeCanvas(true);
  hiddenCanvasStateOverride = true;
  // Passing false does not bring back side buttons that an earlier call switched off;
  // ResetOverride does that.
  if (onlyJoystick) SetSideButtonsActive(false);
}

void MobileInputHelper::ForceCanvasToHide() {
  // Cleared so that Update does not fade the canvas back in at the next touch while the override
  // lasts.
  forcedShow = false;
  FadeCanvas(false);
  hiddenCanvasStateOverride = true;
}

void MobileInputHelper::ResetOverride() {
  hiddenCanvasStateOverride = false;
  forcedShow = false;
  // This turns the tea-book button on even when hasBook is 0; with the override lifted, the next
  // Update switches it off again.
  SetSideButtonsActive(true);
  if (engine::VirtualJoystick* stick = virtualJoystick.Get()) stick->gameObject()->SetActive(true);
}

void MobileInputHelper::ShowPauseButton() {
  // With an override already in force, such as stick only, the layer keeps its state and just
  // gains the pause button. After a forced hide the button is active but its canvas stays hidden.
  if (!hiddenCanvasStateOverride) {
    forcedShow = true;
    if (TouchControlsWanted()) FadeCanvas(true);
    hiddenCanvasStateOverride = true;
    SetSideButtonsActive(false);
    HideConfirmButton();
    if (engine::VirtualJoystick* stick = virtualJoystick.Get()) stick->gameObject()->SetActive(false);
  }
  // Has to come last, because SetSideButtonsActive(false) above switches the pause button off too.
  if (MobileButton* b = pauseButton.Get()) b->gameObject()->SetActive(true);
}

}  // namespace fennow::GameManagement::InputManagement
