#include "src/ui/button_prompt_animator.h"

#include "engine/object/game_object.h"
#include "engine/ui/image.h"

namespace fennow::UI {

void ButtonPromptAnimator::Awake() {
  thisImage = gameObject()->GetComponent<engine::Image>();
  show();
}

void ButtonPromptAnimator::OnEnable() { loop_ = StartRoutine(animate()); }

void ButtonPromptAnimator::OnDisable() { StopRoutine(loop_); }

void ButtonPromptAnimator::show() {
  engine::Image* image = thisImage.Get();
  if (!image || promptAnimation.empty()) return;
  if (currentImage >= static_cast<int>(promptAnimation.size())) currentImage = 0;
  image->sprite = promptAnimation[static_cast<std::size_t>(currentImage)];
}

engine::Routine ButtonPromptAnimator::animate() {
  while (true) {
    co_await engine::WaitForSeconds(delay);
    if (!promptAnimation.empty()) currentImage = (currentImage + 1) % static_cast<int>(promptAnimation.size());
    show();
  }
}

}  // namespace fennow::UI
