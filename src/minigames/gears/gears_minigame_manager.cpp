#include "src/minigames/gears/gears_minigame_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "src/minigames/common/minigame_completion.h"
#include "src/minigames/common/minigame_world.h"
#include "src/minigames/common/simulated_cursos_manager.h"
#include "src/minigames/gears/gear_behaviour.h"
#include "src/minigames/gears/gear_hint.h"
#include "src/minigames/gears/gear_point.h"

namespace fennow::Minigames::Gears {

namespace {
float Distance(const engine::Transform* a, const engine::Transform* b) {
  engine::Vec3 p = a->position(), q = b->position();
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y));
}

engine::SpriteRenderer* ImageOf(engine::GameObject* go) {
  return go ? go->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

void SetClickable(engine::GameObject* go, bool clickable) {
  if (!go) return;
  if (auto* b = go->GetComponent<engine::Button>()) b->interactable = clickable;
}

engine::TweenHandle FadeButton(engine::GameObject* go, float alpha, float seconds) {
  engine::SpriteRenderer* image = ImageOf(go);
  if (!image) return {};
  return engine::Tweens::Fade(image, alpha, seconds);
}

void StopFades(engine::GameObject* go) {
  if (engine::SpriteRenderer* image = ImageOf(go)) engine::Tweens::KillByTarget(static_cast<const void*>(image));
}
}  // namespace

void GearsMinigameManager::Gather() {
  engine::World& world = engine::World::Get();
  gears_ = world.FindObjectsOfType<GearBehaviour>(true);
  points_ = world.FindObjectsOfType<GearPoint>(true);
  hints_ = world.FindObjectsOfType<GearHint>(true);
}

void GearsMinigameManager::Start() {
  Gather();
  if (engine::SpriteRenderer* image = ImageOf(hintButton.Get())) image->color.a = 0;
  SetClickable(hintButton.Get(), false);
  if (!minigameCompleteFanfare) minigameCompleteFanfare = gameObject()->GetComponent<engine::AudioSource>();
  if (engine::AudioSource* fanfare = minigameCompleteFanfare.Get()) fanfare->volume = MinigameWorld::MusicVolume();
  for (GearBehaviour* gear : gears_) gear->SetEnabled(true);
  StartRoutine(ShowExplanation());
}

engine::Routine GearsMinigameManager::ShowExplanation() {
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  engine::Ref<GearsMinigameManager> self = this;
  MinigameWorld::StartDescription("puzzle_explanation", {dialogueBubblePosition.x, dialogueBubblePosition.y, 0},
                                  [self] {
                                    GearsMinigameManager* m = self.Get();
                                    if (!m || m->minigameEnded) return;
                                    if (SimulatedCursosManager* c = m->cursorManager.Get())
                                      c->toggleCursorAvailability(true);
                                    m->RestartHintTimer(m->firstHintTimer, true);
                                  });
}

void GearsMinigameManager::RestartHintTimer(float time, bool first) {
  StopRoutine(hintTimer_);
  hintTimer_ = StartRoutine(launchHintTimer(time, first));
}

engine::Routine GearsMinigameManager::launchHintTimer(float time, bool firstDialogue) {
  if (!firstDialogue) MinigameWorld::PlaySound(gameObject(), "hint_selected");
  engine::GameObject* button = hintButton.Get();
  SetClickable(button, false);
  StopFades(button);
  FadeButton(button, 0, buttonsFadeTime);
  co_await engine::WaitForSeconds(time);
  if (minigameEnded) co_return;
  MinigameWorld::PlaySound(gameObject(), "hint_appearance");
  engine::Ref<engine::GameObject> ref = hintButton;
  engine::Ref<GearsMinigameManager> self = this;
  FadeButton(hintButton.Get(), 1, buttonsFadeTime).OnComplete([ref, self] {
    if (self && !self->minigameEnded) SetClickable(ref.Get(), true);
  });
}

void GearsMinigameManager::TriggerHint() {
  if (minigameEnded) return;
  std::vector<GearHint*> open;
  for (GearHint* hint : hints_)
    if (!hint->IsDestroyed() && !hint->HasCorrectGear()) open.push_back(hint);
  if (!open.empty()) open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))]->StartHintFading();
  RestartHintTimer(onGoingHintTimer, false);
}

std::vector<GearBehaviour*> GearsMinigameManager::IsCollidingWith(GearBehaviour* gear, GearPoint* spaceToTake) {
  std::vector<GearBehaviour*> conflicts;
  if (!gear || !spaceToTake) return conflicts;
  for (GearPoint* point : points_) {
    GearBehaviour* owner = point->spaceOwner();
    if (!owner || owner == gear) continue;
    float d = Distance(spaceToTake->transform(), point->transform());
    bool conflict = owner->gearType != gear->gearType ? d < std::max(gear->colliderRadius, owner->colliderRadius)
                                                      : d < gear->colliderRadius + owner->colliderRadius;
    if (conflict) {
      owner->SetInvalidMaterial();
      conflicts.push_back(owner);
    } else {
      owner->SetDefaultMaterial();
    }
  }
  return conflicts;
}

bool GearsMinigameManager::BoardSolved() const {
  for (GearBehaviour* gear : gears_)
    if (!gear->spaceOccupied()) return false;
  for (GearBehaviour* gear : gears_) {
    bool meshes = false;
    for (GearBehaviour* other : gears_) {
      if (other == gear || other->gearType != gear->gearType) continue;
      float d = Distance(gear->spaceOccupied()->transform(), other->spaceOccupied()->transform());
      if (d - (gear->colliderRadius + other->colliderRadius) < maxMarginBetweenGears) {
        meshes = true;
        break;
      }
    }
    if (!meshes) return false;
  }
  return !gears_.empty();
}

void GearsMinigameManager::CheckForCompletion() {
  if (BoardSolved()) EndMinigame(true);
}

void GearsMinigameManager::ClearAllInvalids() {
  for (GearBehaviour* gear : gears_) gear->SetDefaultMaterial();
}

void GearsMinigameManager::EndMinigame(bool minigameCompleted) {
  // The exit button and the last gear may both end the game; the first one counts.
  if (minigameEnded) return;
  minigameEnded = true;
  StopFades(hintButton.Get());
  SetClickable(hintButton.Get(), false);
  SetClickable(exitButton.Get(), false);
  FadeButton(hintButton.Get(), 0, buttonsFadeTime);
  FadeButton(exitButton.Get(), 0, buttonsFadeTime);
  for (GearBehaviour* gear : gears_) gear->notSelectable = true;
  StartRoutine(EndSequence(minigameCompleted));
}

engine::Routine GearsMinigameManager::EndSequence(bool completed) {
  if (completed) co_await CelebrateCompletion(minigameCompleteFanfare.Get());
  ReturnToWorld({flagName, completed ? completedFlagValue : exitFlagValue, targetScene, targetPosition, beginFlipped});
}

}  // namespace fennow::Minigames::Gears
