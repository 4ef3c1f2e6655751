/*
 * Runs one routine from Start that waits three seconds and then hands the scene fields to
 * ReturnToWorld as the result.
 */
#include "src/minigames/common/minigame_placeholder.h"

#include "src/minigames/common/minigame_completion.h"

namespace fennow::Minigames {

void MinigamePlaceholder::Start() { StartRoutine(Complete()); }

engine::Routine MinigamePlaceholder::Complete() {
  co_await engine::WaitForSeconds(3.0f);
  ReturnToWorld({flagName, flagValue, targetScene, targetPosition, beginFlipped});
}

}  // namespace fennow::Minigames
