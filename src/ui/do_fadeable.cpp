#include "src/ui/do_fadeable.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace fennow {

void DOFadeable::Awake() { Resolve(); }

// Companions are looked up once, when the component is made. A tween component on the same
// object may ask to fade before this one has woken; it then resolves here first.
void DOFadeable::Resolve() {
  if (resolved) return;
  resolved = true;
  if (auto* r = gameObject()->GetComponent<engine::SpriteRenderer>()) {
    spriteRenderer = r;
  } else if (auto* i = gameObject()->GetComponent<engine::Image>()) {
    image = i;
  } else {
    engine::Log::Error("[DOFadeable] Found neither a sprite renderer nor a UI image on '" + gameObject()->name + "'.");
  }
}

engine::TweenHandle DOFadeable::DOFade(float endValue, float duration) {
  Resolve();
  if (auto* r = spriteRenderer.Get()) return engine::Tweens::Fade(r, endValue, duration);
  if (auto* i = image.Get()) return engine::Tweens::Fade(i, endValue, duration);
  engine::Log::Error("Called DOFade on DOFadeable with no fadeable component.");
  return {};
}

float DOFadeable::Alpha() {
  Resolve();
  if (auto* r = spriteRenderer.Get()) return r->color.a;
  if (auto* i = image.Get()) return i->color.a;
  return 0;
}

}  // namespace fennow
