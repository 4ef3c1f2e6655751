/*
 * Opens and closes the pause prompt and holds the hero still in between. Update reads the Pause
 * action: a press opens the prompt when the hero may move, and a press while it is open goes to
 * Unpause. Closing hands movement back only at the end of the frame, through a routine. The flag
 * inPause joins these paths, and QuitToMenu clears it after tearing down the managers of the
 * running game.
 */
#include "src/core/pause_manager.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/render/camera.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/virtual_joystick.h"
#include "src/core/game_manager.h"
#include "src/core/global_flags.h"
#include "src/core/input_manager.h"
#include "src/core/local_manager.h"
#include "src/ui/my_utilities.h"
#include "src/ui/pop_up_prompt.h"
#include "src/world/player/player_controller.h"

namespace fennow::GameManagement {

void PauseManager::Start() {
  pausePrompt = gameObject()->GetComponentInChildren<UI::PopUpPrompt>(true);
  if (!pausePrompt) engine::Log::Warning("[PauseManager] No pause prompt among the children of " + gameObject()->name);
  SizePrompt();
  sceneListener = engine::SceneManager::Get().activeSceneChanged.Subscribe(
      [this](const std::string&, const std::string&) { SizePrompt(); });
  subscribed = true;
}

void PauseManager::OnDestroy() {
  // Nothing is subscribed if Start never ran, and TryGet allows for a scene manager that is
  // already gone.
  if (subscribed)
    if (engine::SceneManager* sm = engine::SceneManager::TryGet()) sm->activeSceneChanged.Unsubscribe(sceneListener);
}

void PauseManager::SizePrompt() {
  if (!pausePrompt) return;
  // The prompt grows with the camera's view so that it keeps its size on screen: a half height of
  // 540 gives 1.5, and 3 on mobile. Without a camera the base stays 1.
  float s = 1.0f;
  if (engine::Camera* cam = engine::Camera::main()) s = cam->orthographicSize / 360.0f;
  if (GlobalFlags::IS_MOBILE()) s *= 2;
  pausePrompt->transform()->SetLocalScale({s, s, s});
}

void PauseManager::CenterPrompt() {
  if (pausePrompt) pausePrompt->transform()->SetPosition(Tools::MyUtilities::GetScreenCenterWorld());
}

void PauseManager::Update() {
  if (!inPausableScene || !pausePrompt) return;
  GameManager* gm = GameManager::Instance();
  const bool pausePressed = gm && gm->InputManager && gm->InputManager->GetButtonDown(InputAction::Pause);
  if (inPause) {
    CenterPrompt();
    if (pausePressed) Unpause();
    // Leaving here keeps the press that closed the prompt from opening it again in the same frame.
    return;
  }
  Player::PlayerController* hero = Player::PlayerController::Instance();
  // Refused while the hero may not move (a conversation, the map, the book).
  if (!pausePressed || !hero || !hero->GetMovementEnabled()) return;
  CenterPrompt();
  pausePrompt->FadeInAndSetFocused();
  hero->SetMovementEnabled(false);
  if (engine::VirtualJoystick* j = virtualJoystick.Get()) j->SetEnabled(false);
  inPause = true;
}

void PauseManager::Unpause() {
  if (!inPause) return;
  if (pausePrompt) pausePrompt->FadeOutAndUnfocus();
  inPause = false;
  // Movement waits for the end of the frame, so code that checks it during this frame still finds
  // the hero stopped and does not act on the same press.
  StartRoutine(restoreMovementAtEndOfFrame());
}

engine::Routine PauseManager::restoreMovementAtEndOfFrame() {
  co_await engine::EndOfFrame();
  if (Player::PlayerController* hero = Player::PlayerController::Instance()) hero->SetMovementEnabled(true);
  if (engine::VirtualJoystick* j = virtualJoystick.Get()) j->SetEnabled(true);
}

void PauseManager::QuitToMenu() {
  // Tweens go first, so none is left running on the objects destroyed below.
  engine::Tweens::KillAll();
  if (LocalManager::LocalManager* local = LocalManager::LocalManager::Instance()) engine::Destroy(local->gameObject());
  if (GameManager* gm = GameManager::Instance()) engine::Destroy(gm->gameObject());
  engine::SceneManager::Get().LoadSceneAsync("MainMenu");
  inPause = false;
  // The menu loads asynchronously; with Update off, a Pause press cannot open the prompt
  // meanwhile.
  SetEnabled(false);
}

}  // namespace fennow::GameManagement
