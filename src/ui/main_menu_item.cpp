/*
 * Keeps one menu label invisible until the menu reveals it, then brightens and enlarges it while
 * it is selected and passes presses on to the handler. A text alpha of exactly 0 marks an item not
 * yet revealed, so hovering it starts no tween. Awake has to run first, because the later tweens
 * return to the alpha and scale it records.
 */
#include "src/ui/main_menu_item.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/global_flags.h"
#include "src/ui/main_menu_handler.h"
#include "src/ui/named_call.h"

namespace fennow::MainMenu {

using GameManagement::GlobalFlags;

void MainMenuItem::Awake() {
  text = gameObject()->GetComponent<engine::TextLabel>();
  audioSourceHandler = gameObject();
  engine::Transform* up = transform();
  // The handler is looked for exactly four parents up; with a shorter chain mainMenuHandler stays
  // null, and selection and presses then do nothing.
  for (int i = 0; i < 4 && up; ++i) up = up->parent();
  if (up) mainMenuHandler = up->gameObject()->GetComponent<MainMenuHandler>();
  if (text) {
    // Read before the alpha is zeroed; the other way round the label would later fade back to 0.
    originalAlpha = text->color.a;
    text->color.a = 0;  // the scene's colour stays: white lettering on a light plate is unreadable
  }
  originalScale = transform()->localScale();
  gameObject()->SetActive(false);
}

void MainMenuItem::FadeLabel(float to, float duration, engine::Ease ease) {
  // Ending the earlier fade first keeps two tweens from writing the same alpha.
  fade_.Kill();
  if (text) fade_ = engine::Tweens::Fade(text, to, duration).SetEase(ease);
}

void MainMenuItem::SetSelected() {
  if (!text || text->color.a == 0 || !mainMenuHandler || !mainMenuHandler->IsInFocus()) return;
  if (!GlobalFlags::IS_MOBILE()) {
    UI::PlayNamedSound(audioSourceHandler, "hover");
    scale.Kill();
    scale = engine::Tweens::Scale(transform(), targetScale, tweenDuration).SetEase(tweenEase);
  }
  FadeLabel(1, tweenDuration, tweenEase);
  isSelected = true;
}

void MainMenuItem::Unselect() {
  if (text && text->color.a != 0 && !GlobalFlags::IS_MOBILE()) {
    FadeLabel(originalAlpha, tweenDuration, tweenEase);
    scale.Kill();
    scale = engine::Tweens::Scale(transform(), originalScale, tweenDuration).SetEase(tweenEase);
  }
  isSelected = false;
}

void MainMenuItem::OnPointerDown(const engine::PointerEventData&) {
  if (mainMenuHandler) mainMenuHandler->ItemPressed(this);
}

void MainMenuItem::FadeToOriginalAlpha(float duration, engine::Ease ease) {
  // Unselect does not dim a label on mobile, so there it rests at full alpha from the start.
  FadeLabel(GlobalFlags::IS_MOBILE() ? 1.0f : originalAlpha, duration, ease);
}

}  // namespace fennow::MainMenu
