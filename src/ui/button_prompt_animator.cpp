/*
 * Takes the frames for the bound key once in Awake, then steps through them in a routine that runs
 * from OnEnable to OnDisable. The routine and show share currentImage, which is not reset on
 * disabling, so the loop resumes at the frame where it stopped.
 */
#include "src/ui/button_prompt_animator.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "src/core/button_prompts.h"
#include "src/core/game_manager.h"
#include "src/core/input_manager.h"

namespace fennow::UI {

void ButtonPromptAnimator::Awake() {
  thisImage = gameObject()->GetComponent<engine::Image>();
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (gm && gm->InputManager && gm->ButtonPrompts && !input.empty()) {
    try {
      auto frames = gm->ButtonPrompts->GetButtonPrompt(gm->InputManager->GetKeyCode(input));
      if (!frames.empty()) promptAnimation = std::move(frames);
    } catch (const std::out_of_range&) {
      // An unknown binding keeps the frames of the scene rather than stopping the menu.
      engine::Log::Error("[ButtonPromptAnimator] No key is bound to '" + input + "'.");
    }
  }
  show();
}

void ButtonPromptAnimator::OnEnable() { loop = StartRoutine(animate()); }

void ButtonPromptAnimator::OnDisable() { StopRoutine(loop); }

void ButtonPromptAnimator::show() {
  engine::Image* image = thisImage.Get();
  if (!image || promptAnimation.empty()) return;
  if (currentImage >= static_cast<int>(promptAnimation.size())) currentImage = 0;
  image->sprite = promptAnimation[static_cast<std::size_t>(currentImage)];
}

engine::Routine ButtonPromptAnimator::animate() {
  while (true) {
    // The wait comes first because Awake has already shown a frame.
    co_await engine::WaitForSeconds(delay);
    // With three frames the index runs 0, 1, 2, 0; the emptiness test keeps the modulo from
    // dividing by zero.
    if (!promptAnimation.empty()) currentImage = (currentImage + 1) % static_cast<int>(promptAnimation.size());
    show();
  }
}

}  // namespace fennow::UI
