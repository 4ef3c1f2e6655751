/*
 * Hands the scene name, colour and length to the scene transition manager. Only the path without
 * such a manager gives the lock back.
 */
#include "src/dialogue/objects/custom_transition_fade.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "src/core/game_manager.h"
#include "src/core/scene_transition_manager.h"

namespace fennow::Dialogue::Objects {

void CustomTransitionFade::onInvoke() {
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (!gm || !gm->SceneTransition) {
    engine::Log::Error("[CustomTransitionFade] No SceneTransitionManager to go to '" + scene + "'.");
    return releaseLock();
  }
  gm->SceneTransition->TransitionToScene(scene, fadeColor, fadeDuration);
}

// Throws rather than doing nothing, so a conversation must not hide this object.
void CustomTransitionFade::onHide() { throw std::logic_error("CustomTransitionFade.onHide is not implemented."); }

}  // namespace fennow::Dialogue::Objects
