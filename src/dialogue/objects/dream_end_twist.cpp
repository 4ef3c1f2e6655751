/*
 * Shows the picture, fires its animation and sound together, and leaves the scene change to a
 * routine that runs after them. The sprite, animator and sound are each optional.
 */
#include "src/dialogue/objects/dream_end_twist.h"

#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "src/core/game_manager.h"
#include "src/core/scene_transition_manager.h"

namespace fennow::Dialogue::Objects {

void DreamEndTwist::Awake() { audioSource = gameObject()->GetComponent<engine::AudioSource>(); }

void DreamEndTwist::onInvoke() {
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
  if (auto* animator = gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger("twist");
  if (engine::AudioSource* audio = audioSource.Get()) audio->Play();
  StartRoutine(twist());
}

engine::Routine DreamEndTwist::twist() {
  // The wait is fixed and not tied to the length of the animation or sound, so changing either
  // calls for a look here.
  co_await engine::WaitForSeconds(3);
  // Looked up after the wait, so no pointer to the manager is held across it.
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (gm && gm->SceneTransition)
    gm->SceneTransition->TransitionFennowToScene(targetScene, {targetPosition.x, targetPosition.y, 0}, beginFlipped);
}

void DreamEndTwist::onHide() { throw std::logic_error("DreamEndTwist.onHide is not implemented."); }

}  // namespace fennow::Dialogue::Objects
