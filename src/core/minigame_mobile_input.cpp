/*
 * Feeds four arrow buttons and screen touches into player 0's software controller. Start launches
 * a routine that, at the end of the frame, fetches the controller, subscribes Feed to the input
 * update and asks the input manager to drop its own mobile listener. OnDestroy undoes this in
 * turn, so the two feeds do not write the same axes and buttons side by side.
 */
#include "src/core/minigame_mobile_input.h"

#include "engine/input/action_map.h"
#include "engine/input/input_system.h"
#include "engine/routine/routine.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"
#include "src/core/mobile_button.h"

namespace fennow::GameManagement::InputManagement {

namespace {
bool Held(const engine::Ref<MobileButton>& b) {
  const MobileButton* button = b.Get();
  return button && button->IsDown();
}

engine::Routine TakeOver(MinigameMobileInput* self, engine::ListenerId* listener) {
  // The wait lets the Start calls of this frame finish first; the regular on-screen feed
  // subscribes in its own Start.
  co_await engine::EndOfFrame();
  engine::ActionMap& map = engine::InputSystem::Get().actions();
  if (engine::InputPlayer* p = map.GetPlayer(0)) self->customController = p->GetSoftwareController(0);
  if (!*listener) *listener = map.inputSourceUpdate.Subscribe([self] { self->Feed(); });
  if (GameManager* gm = GameManager::Instance())
    if (gm->InputManager) gm->InputManager->RemoveMobileInputListener();
}
}  // namespace

void MinigameMobileInput::Start() { StartRoutine(TakeOver(this, &feedListener)); }

void MinigameMobileInput::Feed() {
  if (!customController) return;
  // Opposite arrows do not cancel out: left wins over right and up over down, so left and right
  // together give x -1.
  float x = Held(leftButton) ? -1.0f : (Held(rightButton) ? 1.0f : 0.0f);
  float y = Held(upButton) ? 1.0f : (Held(downButton) ? -1.0f : 0.0f);
  customController->SetAxis("JoystickX", x);
  customController->SetAxis("JoystickY", y);
  engine::InputSystem& input = engine::InputSystem::Get();
  customController->SetButton("Confirm", input.PointerButton(engine::MouseButton::Left) || input.pointers().AnyHeld());
}

void MinigameMobileInput::OnDestroy() {
  // The listener captured this object, so it must be gone before the object is. The input system
  // may already be gone at shutdown, hence TryGet.
  if (feedListener)
    if (engine::InputSystem* input = engine::InputSystem::TryGet())
      input->actions().inputSourceUpdate.Unsubscribe(feedListener);
  feedListener = 0;
  if (GameManager* gm = GameManager::Instance())
    if (gm->InputManager) gm->InputManager->AddMobileInputListener();
}

}  // namespace fennow::GameManagement::InputManagement
