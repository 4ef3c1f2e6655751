/*
 * Tracks whether a pointer holds the button and drives its look. Awake makes the image transparent
 * and remembers its sprite, Show picks a sprite and fades in, and Hide, also run on every active
 * scene change, fades out. The image's alpha is the test for being visible.
 */
#include "src/core/mobile_confirm_button.h"

#include "engine/object/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "src/ui/vertical_fade_in_tween.h"

namespace fennow::GameManagement::InputManagement {

void MobileConfirmButton::Awake() {
  image = gameObject()->GetComponent<engine::Image>();
  tween = gameObject()->GetComponent<Tools::Tweens::VerticalFadeInTween>();
  if (engine::Image* i = image.Get()) {
    i->color = engine::Color::White().WithAlpha(0);
    ownSprite = i->sprite;
  }
  if (engine::SceneManager* scenes = engine::SceneManager::TryGet())
    sceneListener = scenes->activeSceneChanged.Subscribe([this](const std::string&, const std::string&) { Hide(); });
}

void MobileConfirmButton::OnDestroy() {
  // The listener captured this object, so it has to be removed before the object goes.
  if (sceneListener)
    if (engine::SceneManager* scenes = engine::SceneManager::TryGet())
      scenes->activeSceneChanged.Unsubscribe(sceneListener);
  sceneListener = 0;
}

bool MobileConfirmButton::Visible() const {
  const engine::Image* i = image.Get();
  return i && i->color.a > 0;
}

void MobileConfirmButton::OnPointerDown(const engine::PointerEventData&) {
  // The held state is set even while the image is transparent; visibility decides only whether the
  // look changes.
  isDown = true;
  if (!Visible()) return;
  previousScale = transform()->localScale();
  previousAlpha = image->color.a;
  transform()->SetLocalScale(pressedScale);
  // pressedAlpha must stay above 0: at 0 the release would find the button invisible and skip
  // restoring scale and alpha.
  image->color.a = pressedAlpha;
}

void MobileConfirmButton::OnPointerUp(const engine::PointerEventData&) {
  isDown = false;
  if (!Visible()) return;
  transform()->SetLocalScale(previousScale);
  image->color.a = previousAlpha;
}

void MobileConfirmButton::Show(std::shared_ptr<engine::Sprite> sprite) {
  // Something to do that brings no icon of its own shows the button's own picture, never a
  // blank square.
  if (engine::Image* i = image.Get()) i->sprite = sprite ? std::move(sprite) : ownSprite;
  if (auto* t = tween.Get()) t->FadeIn();
}

void MobileConfirmButton::Hide() {
  if (auto* t = tween.Get()) t->FadeOut();
}

}  // namespace fennow::GameManagement::InputManagement
