/*
 * Handles a find: the first click marks the object found, plays a sound, activates its scroll
 * entry, then flashes the sprite, fades it out and switches the object off.
 */
#include "src/minigames/magician_tent/tent_object.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/magician_tent/scroll_object.h"

namespace fennow::Minigames::MagicianTent {

void TentObject::Awake() { spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void TentObject::ClickObject() {
  if (wasFound) return;
  wasFound = true;
  MinigameWorld::PlaySound(gameObject(), "object_found" + std::to_string(engine::Random::Range(1, 5)));
  if (ScrollObject* entry = targetObject.Get()) entry->Activate();
  else engine::Log::Warning("[TentObject] " + gameObject()->name + " has no entry on the scroll.");
  // Without a sprite there is nothing to fade, so the object goes at once.
  if (!spriteRenderer) {
    gameObject()->SetActive(false);
    return;
  }
  spriteRenderer->sortingOrder = 20;
  spriteRenderer->SetMaterial(highlightMaterial);
  engine::Ref<engine::GameObject> self = gameObject();
  engine::SpriteRenderer* sprite = spriteRenderer;
  const float seconds = fadeTime;
  // The fade is chained to the flash's completion because both animate the same alpha. With the
  // defaults and one loop per leg, that is 6 x 0.5 = 3 seconds of flashing, then 0.5 of fading.
  FlashMaterial(sprite, fadeTime, fadeLoops).OnComplete([self, sprite, seconds] {
    if (!self) return;
    engine::Tweens::Float(&sprite->material().color.a, 0, seconds).SetLink(sprite).OnComplete([self] {
      if (self) self->SetActive(false);
    });
  });
}

}  // namespace fennow::Minigames::MagicianTent
