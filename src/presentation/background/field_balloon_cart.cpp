/*
 * Draws once in Start whether the cart stays, then bobs it on an endless tween until it passes the
 * right bound and is destroyed.
 */
#include "src/presentation/background/field_balloon_cart.h"

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/tween/tweens.h"

namespace fennow::Background {

void FieldBalloonCart::Start() {
  // With probability 0.5 a draw of 0.7 removes the cart, while exactly 0.5 keeps it.
  if (!Stays(engine::Random::Value(), spawnProbability)) {
    engine::Destroy(gameObject());
    return;
  }
  float y = transform()->localPosition().y;
  // Only the local y is tweened, which leaves x free for the mover.
  tween = engine::Tweens::LocalMoveY(transform(), y + tweenHeight, tweenDuration)
              .SetEase(engine::Ease::InOutSine)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetLink(this);
}

void FieldBalloonCart::Update() {
  if (transform()->position().x <= rightBound) return;
  tween.Kill();
  engine::Destroy(gameObject());
}

}  // namespace fennow::Background
