#include "src/core/mobile_button.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace fennow::GameManagement::InputManagement {

void MobileButton::Start() {
  image = gameObject()->GetComponent<engine::Image>();
  group = gameObject()->GetComponentInParent<engine::CanvasGroup>(true);
  if (engine::Image* i = image.Get()) defaultImage = i->sprite;
}

bool MobileButton::Hidden() const {
  const engine::CanvasGroup* g = group.Get();
  return g && g->alpha <= 0.0f;
}

void MobileButton::OnPointerDown(const engine::PointerEventData&) {
  if (Hidden()) return;
  isDown = true;
  if (pressedImage)
    if (engine::Image* i = image.Get()) i->sprite = pressedImage;
}

void MobileButton::OnPointerUp(const engine::PointerEventData&) {
  if (Hidden()) return;
  isDown = false;
  if (engine::Image* i = image.Get()) i->sprite = defaultImage;
}

// A button switched off while held (the tea-book button when the book is taken away) would
// otherwise never hear its pointer come up and stay held for good.
void MobileButton::OnDisable() {
  if (!isDown) return;
  isDown = false;
  if (engine::Image* i = image.Get()) i->sprite = defaultImage;
}

}  // namespace fennow::GameManagement::InputManagement
