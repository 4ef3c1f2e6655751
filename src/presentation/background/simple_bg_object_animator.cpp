/*
 * Runs a routine that waits a random time, sets the animator's trigger, counts the play and raises
 * AnimationStarted, over and over. Without an Animator, Start logs an error and no routine begins.
 */
#include "src/presentation/background/simple_bg_object_animator.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"

namespace fennow::Background {

void SimpleBGObjectAnimator::Start() {
  auto* animator = gameObject()->GetComponent<engine::Animator>();
  if (!animator) {
    engine::Log::Error("[SimpleBGObjectAnimator] No animator on " + gameObject()->name + ".");
    return;
  }
  // Both pointers are passed as parameters because those are copied into the coroutine's frame;
  // captures would die with the temporary lambda.
  StartRoutine([](SimpleBGObjectAnimator* self, engine::Animator* anim) -> engine::Routine {
    for (;;) {
      // A wait of zero would fire every frame for ever: at least one frame between two plays.
      const float lo = std::max(0.f, std::min(self->minimumWaitTime, self->maximumWaitTime));
      // Swapped bounds are put in order: 5 and 2 give 2 to 5. Negative ones become 0, which leads
      // to the one-frame wait.
      const float hi = std::max(lo, std::max(self->minimumWaitTime, self->maximumWaitTime));
      const float wait = engine::Random::Range(lo, hi);
      if (wait > 0) co_await engine::WaitForSeconds(wait);
      else co_await engine::NextFrame();
      anim->SetTrigger(self->triggerName);
      ++self->fired;
      self->AnimationStarted.Invoke();
    }
  }(this, animator));
}

}  // namespace fennow::Background
