/*
 * Makes an icon react to the pointer and open targetURL on a press. Start() stores the resting
 * look, and the enter and exit handlers tween between it and the highlighted one. They also set
 * isMouseOver, which Update() reads to tell whether a left press belongs to this icon.
 */
#include "src/ui/social_icon.h"

#include "engine/device/device.h"
#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/ui/named_call.h"

namespace fennow::UI {

void SocialIcon::Start() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  audioSourceHandler = gameObject();
  // OnPointerExit() returns to these values, so the icon must have its resting look when Start()
  // runs: an alpha of 0.6 here rises to 1 on hover and comes back to 0.6.
  originalScale = transform()->localScale();
  if (spriteRenderer) originalAlpha = spriteRenderer->color.a;
}

void SocialIcon::OnPointerEnter(const engine::PointerEventData&) {
  // An icon faded out completely ignores the pointer; the test is for exactly 0, so a faint one
  // still reacts.
  if (!spriteRenderer || spriteRenderer->color.a == 0) return;
  PlayNamedSound(audioSourceHandler, "hover");
  engine::Tweens::Scale(transform(), targetScale, tweenDuration).SetEase(tweenEase);
  engine::Tweens::Fade(spriteRenderer, 1, tweenDuration).SetEase(tweenEase);
  isMouseOver = true;
}

void SocialIcon::OnPointerExit(const engine::PointerEventData&) {
  if (!spriteRenderer || spriteRenderer->color.a == 0) return;
  engine::Tweens::Scale(transform(), originalScale, tweenDuration).SetEase(tweenEase);
  engine::Tweens::Fade(spriteRenderer, originalAlpha, tweenDuration).SetEase(tweenEase);
  isMouseOver = false;
}

void SocialIcon::Update() {
  if (!isMouseOver || !spriteRenderer || spriteRenderer->color.a == 0) return;
  engine::InputSystem* input = engine::InputSystem::TryGet();
  if (!input || !input->PointerButtonDown(engine::MouseButton::Left)) return;
  PlayNamedSound(audioSourceHandler, "click");
  engine::Device::OpenUrl(targetURL);  // refuses anything but http and https, no shell involved
}

}  // namespace fennow::UI
