/*
 * Fades the prompts around the book and switches its three button objects. Awake makes the prompts
 * transparent, and FadeControls later moves them towards the given opacity. The Set...Arrow
 * methods work independently of that, by activating or deactivating whole game objects.
 */
#include "src/teabook/tea_book_controls.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/global_flags.h"

namespace fennow::TeaBook {
namespace {
void Show(engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void TeaBookControls::Awake() {
  if (auto* t = closeText.Get()) t->color.a = 0;
  for (auto& s : spritesToFade)
    if (auto* r = s.Get()) r->color = {1, 1, 1, 0};
  // On mobile the close text and these five sprites are disabled as components, so a later
  // FadeControls changes their opacity without enabling them again.
  if (GameManagement::GlobalFlags::IS_MOBILE()) {
    if (auto* t = closeText.Get()) t->SetEnabled(false);
    for (auto* r : {bookButton.Get(), closeTextBackground.Get(), leftArrow.Get(), rightArrow.Get(), mobileClose.Get()})
      if (r) r->SetEnabled(false);
  }
}

void TeaBookControls::FadeControls(float target) {
  if (auto* t = closeText.Get())
    engine::Tweens::Fade(t, target, fadeDuration).SetEase(fadeEase).SetLink(t->gameObject());
  for (auto& s : spritesToFade)
    if (auto* r = s.Get()) engine::Tweens::Fade(r, target, fadeDuration).SetEase(fadeEase).SetLink(r->gameObject());
}

void TeaBookControls::SetLeftArrow(bool shown) { Show(leftButton, shown); }
void TeaBookControls::SetRightArrow(bool shown) { Show(rightButton, shown); }
void TeaBookControls::SetCloseArrow(bool shown) { Show(CloseButton, shown); }

}  // namespace fennow::TeaBook
