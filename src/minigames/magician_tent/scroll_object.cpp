/*
 * Shows a scroll entry with its faded material until Activate marks it found, swaps in the default
 * one and flashes it.
 */
#include "src/minigames/magician_tent/scroll_object.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace fennow::Minigames::MagicianTent {

engine::TweenHandle FlashMaterial(engine::SpriteRenderer* renderer, float seconds, int loops) {
  if (!renderer) return {};
  // The tween writes through a pointer into the renderer's material, so it is linked to the
  // renderer's lifetime.
  return engine::Tweens::Float(&renderer->material().color.a, 0, seconds)
      .SetLink(renderer)
      .SetLoops(loops, engine::LoopType::Yoyo);
}

void ScrollObject::Awake() {
  engine::Transform* first = transform()->GetChild(0);
  spriteRenderer = first ? first->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (spriteRenderer) spriteRenderer->SetMaterial(fadedMaterial);
}

void ScrollObject::Activate() {
  wasFound = true;
  if (!spriteRenderer) return;
  // The swap comes first because the flash takes the address of the current material's alpha.
  spriteRenderer->SetMaterial(defaultMaterial);
  FlashMaterial(spriteRenderer, fadeTime, fadeLoops);
}

}  // namespace fennow::Minigames::MagicianTent
