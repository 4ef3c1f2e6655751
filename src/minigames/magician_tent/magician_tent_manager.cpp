/*
 * Collects the scroll's entries from its direct children, polls them once a frame and, when none
 * is left unfound, runs the closing sequence. That sequence is a chain in which each link starts
 * the next: the celebration, the first description, a pause, the second description over the fake
 * screen, then the trip to the target scene. minigameEnded is set before the chain starts, so
 * later frames cannot start it again.
 */
#include "src/minigames/magician_tent/magician_tent_manager.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "src/minigames/common/minigame_completion.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/magician_tent/magician_tent_mobile_version.h"
#include "src/minigames/magician_tent/scroll_object.h"
#include "src/ui/my_utilities.h"

namespace fennow::Minigames::MagicianTent {

void MagicianTentManager::Awake() {
  allObjects.clear();
  for (std::size_t i = 0; i < transform()->childCount(); ++i) {
    engine::GameObject* child = transform()->GetChild(i)->gameObject();
    if (ScrollObject* entry = child->GetComponent<ScrollObject>()) allObjects.emplace_back(entry);
    else engine::Log::Warning("[MagicianTentManager] " + child->name + " is not an entry of the scroll; left out.");
  }
  engine::Vec3 centre = Tools::MyUtilities::GetScreenCenterWorld();
  bubblePoint = {centre.x, centre.y, 15};
  if (!minigameCompleteFanfare) minigameCompleteFanfare = gameObject()->GetComponent<engine::AudioSource>();
  if (engine::AudioSource* fanfare = minigameCompleteFanfare.Get()) fanfare->volume = MinigameWorld::MusicVolume();
}

// A poll with a side effect: on success it also switches the pause menu off, so calling it merely
// to ask changes the scene. Entries whose handle has gone empty are skipped, and an empty list
// counts as not completed.
bool MagicianTentManager::minigameCompleted() {
  bool any = false;
  for (const engine::Ref<ScrollObject>& entry : allObjects) {
    if (!entry) continue;
    if (!entry->Found()) return false;
    any = true;
  }
  if (any)
    if (engine::GameObject* pause = pauseMenu.Get()) pause->SetActive(false);
  return any;
}

void MagicianTentManager::Update() {
  if (minigameEnded || !minigameCompleted()) return;
  minigameEnded = true;
  StartRoutine(setFlagAndGoToScene());
}

engine::Routine MagicianTentManager::setFlagAndGoToScene() {
  // Panning stops before the celebration starts, so the picture stays still while it plays.
  if (auto* panning = gameObject()->GetComponent<MagicianTentMobileVersion>()) panning->SetEnabled(false);
  Celebration celebration;
  celebration.fanfare = minigameCompleteFanfare.Get();
  celebration.waitBeforeTransition = 3.5f;
  celebration.musicFadesBack = false;
  co_await Celebrate(celebration);
  firstDialogue();
}

void MagicianTentManager::firstDialogue() {
  engine::Ref<MagicianTentManager> self = this;
  MinigameWorld::StartDescription("on_finish_1", bubblePoint, [self] {
    // The handle goes in as an argument because a coroutine keeps its parameters in its own frame,
    // while a capture would die with the temporary lambda after the first suspension.
    if (self)
      self->StartRoutine([](engine::Ref<MagicianTentManager> m) -> engine::Routine {
        co_await engine::WaitForSeconds(1.5f);
        if (m) m->secondDialogue();
      }(self));
  });
}

void MagicianTentManager::secondDialogue() {
  activateFakeScreen();
  engine::Ref<MagicianTentManager> self = this;
  MinigameWorld::StartDescription("on_finish_2", bubblePoint, [self] {
    MagicianTentManager* m = self.Get();
    if (!m) return;
    if (engine::GameObject* screen = m->fakeScreen.Get())
      if (auto* animator = screen->GetComponent<engine::Animator>()) animator->SetTrigger("twist");
    MinigameWorld::TravelTo(m->targetScene, {m->targetPosition.x, m->targetPosition.y, 0}, m->beginFlipped);
  });
}

void MagicianTentManager::activateFakeScreen() {
  if (engine::GameObject* screen = fakeScreen.Get()) screen->SetActive(true);
}

}  // namespace fennow::Minigames::MagicianTent
