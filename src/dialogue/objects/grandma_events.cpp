// The two curtain scenes at Grandma's.

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "src/core/game_manager.h"
#include "src/core/save_manager.h"
#include "src/dialogue/dialogue_manager.h"
#include "src/dialogue/objects/move_grandma_event.h"
#include "src/dialogue/objects/object_helpers.h"
#include "src/dialogue/objects/sitting_fennow_event.h"
#include "src/world/player/player_controller.h"

namespace fennow::Dialogue::Objects {
namespace {

// Without a curtain this returns a plain delay of the same length, so a routine awaiting it keeps
// its timing. The link ties the tween to the curtain whose alpha it writes.
engine::TweenHandle FadeCurtain(engine::CanvasGroup* curtain, float to, float duration, engine::Ease ease) {
  if (!curtain) return engine::Tweens::Delay(duration);
  return engine::Tweens::Float(&curtain->alpha, to, duration).SetEase(ease).SetLink(curtain);
}

void ShowPlayerSprite(bool visible) {
  if (Player::PlayerController* player = Player::PlayerController::Instance())
    if (auto* sprite = player->gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(visible);
}

}  // namespace

void MoveGrandmaEvent::onInvoke() { StartRoutine(run()); }

// The curtain closes, everything changes behind it, and it opens again. With the default
// fadeDuration of 0.5 the changes come after half a second and the curtain starts to lift after a
// full one.
engine::Routine MoveGrandmaEvent::run() {
  engine::CanvasGroup* curtain = FindCurtain();
  if (!curtain) engine::Log::Error("[MoveGrandmaEvent] No curtain under the game manager's CrossFade.");
  // Held as a Ref because the curtain may be gone by the time the waits below are over.
  engine::Ref<engine::CanvasGroup> curtainRef(curtain);
  co_await FadeCurtain(curtain, 1, fadeDuration, tweenEase);
  GameManagement::GameManager* gm = GameManagement::GameManager::Instance();
  if (gm && gm->SaveManager) gm->SaveManager->SetFlag(talkedToGrandmaFlag, 1, true);
  if (DialogueManager* manager = DialogueManager::Instance()) {
    // The object lock is released before the talk is finished, so it doesn't outlast the
    // conversation.
    manager->ReleaseObjectLock();
    manager->FinishDialogue();
  }
  // The seated picture and the player's sprite swap in the same step, so the hero isn't seen twice
  // or not at all.
  if (engine::SpriteRenderer* seated = sittingFennow.Get()) seated->SetEnabled(false);
  ShowPlayerSprite(true);
  co_await engine::WaitForSeconds(fadeDuration);
  // Not awaited: the routine ends here while the curtain is still opening.
  FadeCurtain(curtainRef.Get(), 0, fadeDuration, tweenEase);
}

void SittingFennowEvent::onInvoke() { StartRoutine(run()); }

// The mirror of the other scene: this object's own sprite is the seated hero, and the player's
// sprite is hidden instead.
engine::Routine SittingFennowEvent::run() {
  engine::CanvasGroup* curtain = FindCurtain();
  if (!curtain) engine::Log::Error("[SittingFennowEvent] No curtain under the game manager's CrossFade.");
  engine::Ref<engine::CanvasGroup> curtainRef(curtain);
  co_await FadeCurtain(curtain, 1, fadeDuration, tweenEase);
  if (auto* sprite = gameObject()->GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
  ShowPlayerSprite(false);
  co_await engine::WaitForSeconds(fadeDuration);
  FadeCurtain(curtainRef.Get(), 0, fadeDuration, tweenEase);
  // Released and advanced as soon as the curtain starts to lift, so the next sentence doesn't wait
  // for it to open fully.
  releaseLock();
  if (DialogueManager* manager = DialogueManager::Instance()) manager->AdvanceDialogue();
}

}  // namespace fennow::Dialogue::Objects
