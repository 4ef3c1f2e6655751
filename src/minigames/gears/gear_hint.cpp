/*
 * Blinks a gear's outline by tweening the "_Alpha" of its material, which rests at 0.
 * StartHintFading launches a routine that waits a second and then starts a looping tween keyed by
 * the mounting point, so that GearPoint::TakeSpace can stop the blink when a gear lands there.
 */
#include "src/minigames/gears/gear_hint.h"

#include <memory>

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/gears/gear_behaviour.h"
#include "src/minigames/gears/gear_point.h"

namespace fennow::Minigames::Gears {

engine::SpriteRenderer* GearHint::Renderer() const {
  return gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true);
}

bool GearHint::HasCorrectGear() const {
  const GearPoint* point = space.Get();
  // An unset targetGear must not count as correct: a free point has a null owner, and null would
  // equal null.
  return point && targetGear && point->spaceOwner() == targetGear.Get();
}

void GearHint::Start() { makeTransparent(); }

void GearHint::makeTransparent() {
  if (engine::SpriteRenderer* r = Renderer()) r->material().SetFloat("_Alpha", 0);
}

float GearHint::Opacity() const {
  engine::SpriteRenderer* r = Renderer();
  return r ? r->material().GetFloat("_Alpha", 1) : 0;
}

void GearHint::StartHintFading() { StartRoutine(FadeSequence()); }

engine::Routine GearHint::FadeSequence() {
  co_await engine::WaitForSeconds(1.0f);
  GearPoint* point = space.Get();
  engine::SpriteRenderer* r = Renderer();
  if (!point || !r) co_return;
  makeTransparent();
  // The callbacks may outlive the hint, so they hold a checked reference instead of this.
  engine::Ref<GearHint> self = this;
  // Eight Yoyo loops of one second make four blinks: odd loops fade in from 0, even ones fade out.
  // The sound plays at the start and after loops 2, 4 and 6; loop 8 is left out because no blink
  // follows it.
  engine::Tweens::Float([r] { return r->material().GetFloat("_Alpha", 1); },
                        [r](float a) { r->material().SetFloat("_Alpha", a); }, 1, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(kBlinkLoops, engine::LoopType::Yoyo)
      .SetTarget(point->BlinkKey())
      .SetLink(r)
      .OnStart([self] {
        if (GearHint* h = self.Get(); h && h->playSoundOnFade) MinigameWorld::PlaySound(h->gameObject(), "blink");
      })
      .OnStepComplete([self, loops = std::make_shared<int>(0)] {
        // A loop that ends transparent is followed by the next blink.
        ++*loops;
        GearHint* h = self.Get();
        if (h && h->playSoundOnFade && *loops % 2 == 0 && *loops < kBlinkLoops)
          MinigameWorld::PlaySound(h->gameObject(), "blink");
      })
      .OnKill([self] {
        if (GearHint* h = self.Get()) h->makeTransparent();
      });
}

}  // namespace fennow::Minigames::Gears
