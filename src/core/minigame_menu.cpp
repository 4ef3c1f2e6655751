/*
 * Runs a minigame's pause state from the Pause action. Update opens or closes the prompt, Pause
 * and Resume raise the scene-wired events and switch the minigame pointer off and on, and
 * LateUpdate sets pointer visibility from inPause and the input mode. Two flags make Update ignore
 * the action: pauseCooldown briefly after a resume, and minigameBlock from the moment the player
 * leaves. exitMinigame then hands over to the wired exit event or, without one, travels to the
 * target scene.
 */
#include "src/core/minigame_menu.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/system_pointer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/scene/registry.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/scene_transition_manager.h"
#include "src/ui/my_utilities.h"
#include "src/ui/named_call.h"
#include "src/ui/pop_up_prompt.h"

namespace fennow::GameManagement {

namespace {
// The first live component of a registered type in the loaded scenes (the minigame pointer
// pieces live with the minigame framework).
engine::Component* FindByTypeName(std::string_view typeName) {
  // An unregistered type name gives null, the same answer as no live instance. The scan walks the
  // components of the loaded scenes, so Update reaches it only after a Pause press outside a
  // pause.
  const engine::TypeInfo* type = engine::Registry().Find(typeName);
  if (!type) return nullptr;
  for (engine::Component* c : engine::World::Get().FindObjectsOfType<engine::Component>(true))
    if (type->IsInstance(c) && !c->IsDestroyed()) return c;
  return nullptr;
}
}  // namespace

void MinigameMenu::Start() {
  pausePrompt = gameObject()->GetComponentInChildren<UI::PopUpPrompt>(true);
  if (!pausePrompt) engine::Log::Warning("[MinigameMenu] No pause prompt among the children of " + gameObject()->name);
  // A finger opens the menu with the on-screen pause button.
  if (GameManager* gm = GameManager::Instance(); gm && gm->InputManager) gm->InputManager->ShowMobilePauseButton();
}

// LateUpdate may have left the system pointer hidden, and nothing here would show it again after
// the menu is gone.
void MinigameMenu::OnDestroy() { engine::SetSystemPointerVisible(true); }

void MinigameMenu::Update() {
  if (pauseCooldown || minigameBlock) return;
  GameManager* gm = GameManager::Instance();
  const bool pressed = gm && gm->InputManager && gm->InputManager->GetButtonDown(InputAction::Pause);
  if (inPause) {
    // Placed again every frame, so the prompt stays centred if the view moves during the pause.
    if (pausePrompt) pausePrompt->transform()->SetPosition(Tools::MyUtilities::GetScreenCenterWorld());
    if (pressed) Resume();
  } else if (pressed && !FindByTypeName("MinigameInstructions")) {
    // Under the instructions card nothing runs yet: the card is the pause, and the minigame's own
    // give-up (asleep until the card leaves) could not answer an exit.
    Pause();
  }
}

void MinigameMenu::Pause() {
  pauseFunction.Invoke();
  if (pausePrompt) {
    pausePrompt->transform()->SetPosition(Tools::MyUtilities::GetScreenCenterWorld());
    pausePrompt->FadeInAndSetFocused();
  }
  SetPointerActive(false);
  inPause = true;
}

void MinigameMenu::Resume() {
  // Makes a repeated call harmless: renewFunction is not raised without a pause to end. After
  // exitMinigame has cleared inPause, the resume button does nothing either.
  if (!inPause) return;
  renewFunction.Invoke();
  SetPointerActive(true);
  if (pausePrompt) pausePrompt->FadeOutAndUnfocus();
  if (minigameBlock) return;  // stays paused until the block lifts
  // Set before the routine starts, so Update already ignores Pause while the routine waits.
  pauseCooldown = true;
  inPause = false;
  StartRoutine(cooldown());
}

engine::Routine MinigameMenu::cooldown() {
  // Two waits, so that after a resume from Update the next frame's Update still skips the Pause
  // action.
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  pauseCooldown = false;
}

void MinigameMenu::SetPointerActive(bool active) {
  if (engine::Component* cursor = FindByTypeName("CursorMovement")) {
    // Stop is called by name on both pausing and resuming, before the component itself is
    // switched.
    UI::CallNamed(cursor->gameObject(), "CursorMovement", "Stop");
    cursor->SetEnabled(active);
  }
  if (engine::Component* sim = FindByTypeName("SimulatedCursosManager")) {
    sim->SetEnabled(active);
    if (auto* col = sim->gameObject()->GetComponentInChildren<engine::Collider2D>(true)) col->SetEnabled(active);
  }
}

void MinigameMenu::LateUpdate() {
  // Written every frame from inPause, so another script's change to this renderer's enabled state
  // does not last.
  if (engine::SpriteRenderer* p = pointerToHide.Get()) p->SetEnabled(!inPause);
  GameManager* gm = GameManager::Instance();
  const bool keys = gm && gm->InputManager && gm->InputManager->CurrentInputMode() == InputMode::Keyboard;
  engine::SetSystemPointerVisible(keys || inPause);
}

void MinigameMenu::exitMinigame() {
  if (pausePrompt) pausePrompt->FadeOutAndUnfocus();
  inPause = false;
  minigameBlock = true;  // no pausing on the way out
  // A wired exit event replaces the travel below altogether, so its handler has to leave the scene
  // itself; targetScene is not used then.
  if (!exitFunction.Empty()) {
    exitFunction.Invoke();
    return;
  }
  GameManager* gm = GameManager::Instance();
  if (gm && gm->SceneTransition)
    gm->SceneTransition->TransitionFennowToScene(targetScene, {targetPosition.x, targetPosition.y, 0}, beginFlipped);
  else engine::Log::Error("[MinigameMenu] No scene transition service; cannot leave the minigame.");
}

}  // namespace fennow::GameManagement
