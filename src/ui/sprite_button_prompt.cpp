/*
 * Cycles a sprite renderer through a list of pictures: Start() shows the first one and launches
 * animate(), which swaps in the next after each delay.
 */
#include "src/ui/sprite_button_prompt.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fennow::UI {

void SpriteButtonPrompt::Start() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (engine::SpriteRenderer* r = spriteRenderer.Get(); r && !sprites.empty()) r->SetSprite(sprites.front());
  StartRoutine(animate());
}

void SpriteButtonPrompt::SetVisible(bool visible) {
  if (engine::SpriteRenderer* r = spriteRenderer.Get()) r->SetEnabled(visible);
}

engine::Routine SpriteButtonPrompt::animate() {
  while (true) {
    // Waiting comes before the empty check, so an empty list still suspends each round instead of
    // spinning forever.
    co_await engine::WaitForSeconds(delay);
    if (sprites.empty()) continue;
    // With three pictures the index runs 1, 2, 0, 1.
    currentSprite = (currentSprite + 1) % static_cast<int>(sprites.size());
    if (engine::SpriteRenderer* r = spriteRenderer.Get())
      r->SetSprite(sprites[static_cast<std::size_t>(currentSprite)]);
  }
}

}  // namespace fennow::UI
