/*
 * Shows timed progress by tweening the x scale of a sprite. Start hides the bar through zero scale
 * and zero alpha, and each ActivateLoadIndicator call runs it once from the beginning.
 */
#include "src/minigames/common/linear_load_indicator.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace fennow::Minigames {

namespace {
void SetScaleX(engine::Transform* t, float x) {
  engine::Vec3 s = t->localScale();
  t->SetLocalScale({x, s.y, s.z});
}
}  // namespace

void LinearLoadIndicator::Start() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (!spriteRenderer) engine::Log::Error("[LinearLoadIndicator] No sprite renderer on '" + gameObject()->name + "'.");
  SetScaleX(transform(), 0);
  if (spriteRenderer) spriteRenderer->color.a = 0;
}

void LinearLoadIndicator::ActivateLoadIndicator() {
  // Looked up again so that the bar also shows when it is activated before Start has run.
  if (!spriteRenderer) spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  if (spriteRenderer) spriteRenderer->color.a = 1;
  // An earlier run must go first, or two tweens would write the same scale.
  engine::Tweens::KillByTarget(static_cast<const void*>(transform()));
  SetScaleX(transform(), 0);
  // Both settings are read here, so a new load time applies from the next activation. With 3 s and
  // 5.5 the bar is at 2.75 after 1.5 s.
  engine::Tweens::ScaleX(transform(), maxLength, loadTime)
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] {
        if (spriteRenderer) spriteRenderer->color.a = 0;
      })
      .SetLink(this);
}

}  // namespace fennow::Minigames
