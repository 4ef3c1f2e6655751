/*
 * Runs the gears board from the explanation to the return to the world. Start gathers the pieces
 * and shows the explanation; once it is read, the cursor is enabled and the hint countdown begins,
 * which starts over after a hint. Gears call IsCollidingWith while carried and CheckForCompletion
 * when mounted. EndMinigame leads to EndSequence, which hands over the result. The shared flag
 * minigameEnded is what delayed callbacks, the hint countdown and the cursor check before acting.
 */
#include "src/minigames/gears/gears_minigame_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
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

// A button's words ("提示", "放弃") show and hide with its picture.
std::vector<engine::TextLabel*> LabelsOf(engine::GameObject* go) {
  return go ? go->GetComponentsInChildren<engine::TextLabel>(true) : std::vector<engine::TextLabel*>{};
}

// Fades the button's picture and words together; returns the picture's fade.
engine::TweenHandle FadeButton(engine::GameObject* go, float alpha, float seconds) {
  for (engine::TextLabel* label : LabelsOf(go)) engine::Tweens::Fade(label, alpha, seconds);
  engine::SpriteRenderer* image = ImageOf(go);
  if (!image) return {};
  return engine::Tweens::Fade(image, alpha, seconds);
}

// Needed before a new fade, so that an older one does not keep pulling at the same alpha.
void StopFades(engine::GameObject* go) {
  for (engine::TextLabel* label : LabelsOf(go)) engine::Tweens::KillByTarget(static_cast<const void*>(label));
  if (engine::SpriteRenderer* image = ImageOf(go)) engine::Tweens::KillByTarget(static_cast<const void*>(image));
}
}  // namespace

// Collected once, as plain pointers. A destroyed gear takes itself off through ForgetGear, while
// TriggerHint tests the hints with IsDestroyed.
void GearsMinigameManager::Gather() {
  engine::World& world = engine::World::Get();
  gears = world.FindObjectsOfType<GearBehaviour>(true);
  points = world.FindObjectsOfType<GearPoint>(true);
  hints = world.FindObjectsOfType<GearHint>(true);
}

void GearsMinigameManager::Start() {
  Gather();
  // The hint button starts invisible and unclickable; launchHintTimer brings it in later.
  if (engine::SpriteRenderer* image = ImageOf(hintButton.Get())) image->color.a = 0;
  for (engine::TextLabel* label : LabelsOf(hintButton.Get())) label->SetAlpha(0);
  SetClickable(hintButton.Get(), false);
  if (!minigameCompleteFanfare) minigameCompleteFanfare = gameObject()->GetComponent<engine::AudioSource>();
  // Read once, so a later change of the setting does not reach the fanfare from here.
  if (engine::AudioSource* fanfare = minigameCompleteFanfare.Get()) fanfare->volume = MinigameWorld::MusicVolume();
  for (GearBehaviour* gear : gears) gear->SetEnabled(true);
  StartRoutine(ShowExplanation());
}

engine::Routine GearsMinigameManager::ShowExplanation() {
  co_await engine::EndOfFrame();
  co_await engine::EndOfFrame();
  engine::Ref<GearsMinigameManager> self = this;
  MinigameWorld::StartDescription("puzzle_explanation", {dialogueBubblePosition.x, dialogueBubblePosition.y, 0},
                                  [self] {
                                    GearsMinigameManager* m = self.Get();
                                    // The game may end while the text is still open, and the
                                    // countdown must not start then.
                                    if (!m || m->minigameEnded) return;
                                    if (SimulatedCursosManager* c = m->cursorManager.Get())
                                      c->toggleCursorAvailability(true);
                                    m->RestartHintTimer(m->firstHintTimer, true);
                                  });
}

void GearsMinigameManager::RestartHintTimer(float time, bool first) {
  // Stopping the old routine keeps a single countdown pending; two of them would bring the button
  // back at different times.
  StopRoutine(hintTimer);
  hintTimer = StartRoutine(launchHintTimer(time, first));
}

// Hides the hint button, waits, then brings it back. The wait begins together with the fade-out,
// not after it: with a fade of 0.5 s and a time of 10 s, the button starts to reappear 10 s after
// the call. The first countdown skips the selection sound because no hint was chosen to start it.
engine::Routine GearsMinigameManager::launchHintTimer(float time, bool firstDialogue) {
  if (!firstDialogue) MinigameWorld::PlaySound(gameObject(), "hint_selected");
  engine::GameObject* button = hintButton.Get();
  SetClickable(button, false);
  StopFades(button);
  FadeButton(button, 0, buttonsFadeTime);
  co_await engine::WaitForSeconds(time);
  // EndMinigame does not stop this routine, so the flag has to be checked again after the wait.
  if (minigameEnded) co_return;
  MinigameWorld::PlaySound(gameObject(), "hint_appearance");
  engine::Ref<engine::GameObject> ref = hintButton;
  engine::Ref<GearsMinigameManager> self = this;
  FadeButton(hintButton.Get(), 1, buttonsFadeTime).OnComplete([ref, self] {
    // Clicks are accepted once the picture has fully faded in, and not at all if the game ended
    // during the fade.
    if (self && !self->minigameEnded) SetClickable(ref.Get(), true);
  });
}

void GearsMinigameManager::TriggerHint() {
  if (minigameEnded) return;
  // Points that already hold their own gear need no hint. With five live hints, two of them
  // satisfied, the random index is 0, 1 or 2.
  std::vector<GearHint*> open;
  for (GearHint* hint : hints)
    if (!hint->IsDestroyed() && !hint->HasCorrectGear()) open.push_back(hint);
  if (!open.empty())
    open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))]->StartHintFading();
  // The countdown starts over even when no hint was left to show.
  RestartHintTimer(onGoingHintTimer, false);
}

// Compares the candidate point with the points of mounted gears, using the same limits as
// GearBehaviour::Overlapping. Besides returning the conflicts it marks their gears and unmarks the
// other mounted ones, so a call changes the picture. With radii 30 and 50 and points 60 apart,
// gears of one kind conflict (60 < 80) and different kinds do not (60 is not below 50).
std::vector<GearBehaviour*> GearsMinigameManager::IsCollidingWith(GearBehaviour* gear, GearPoint* spaceToTake) {
  std::vector<GearBehaviour*> conflicts;
  if (!gear || !spaceToTake) return conflicts;
  for (GearPoint* point : points) {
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

// Solved means that all gears are mounted and each meshes with at least one other. The trains need
// not be joined: two separate pairs pass. Which gear sits on which point is not compared with the
// hints.
bool GearsMinigameManager::BoardSolved() const {
  for (GearBehaviour* gear : gears)
    if (!gear->spaceOccupied()) return false;
  for (GearBehaviour* gear : gears)
    if (std::none_of(gears.begin(), gears.end(), [&](const GearBehaviour* other) { return Meshes(gear, other); }))
      return false;
  // Both loops pass on an empty list, which must not count as solved.
  return !gears.empty();
}

void GearsMinigameManager::CheckForCompletion() {
  if (BoardSolved()) EndMinigame(true);
}

void GearsMinigameManager::ForgetGear(const GearBehaviour* gear) {
  // Walking backwards keeps the indices still to be visited valid after an erase. The turningRates
  // list runs parallel to gears and must lose the same index, or later gears would turn at a
  // neighbour's rate; it is empty until StartTurning fills it, hence the bounds check.
  for (std::size_t i = gears.size(); i-- > 0;) {
    if (gears[i] != gear) continue;
    gears.erase(gears.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < turningRates.size()) turningRates.erase(turningRates.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void GearsMinigameManager::ClearAllInvalids() {
  for (GearBehaviour* gear : gears) gear->SetDefaultMaterial();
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
  for (GearBehaviour* gear : gears) gear->notSelectable = true;
  StartRoutine(EndSequence(minigameCompleted));
}

bool GearsMinigameManager::Meshes(const GearBehaviour* a, const GearBehaviour* b) const {
  // A gear does not mesh with itself, so a lone gear cannot solve the board.
  if (a == b || a->gearType != b->gearType || !a->spaceOccupied() || !b->spaceOccupied()) return false;
  const float d = Distance(a->spaceOccupied()->transform(), b->spaceOccupied()->transform());
  // The gap between the rims must stay under the margin: radii of 50 and 50 at a distance of 104
  // leave 4, which meshes if the margin is 5. The distance is taken from the points, so a gear
  // still sliding into place gives the same answer.
  return d - (a->colliderRadius + b->colliderRadius) < maxMarginBetweenGears;
}

void GearsMinigameManager::StartTurning() {
  // Each train of meshing gears: the first turns clockwise, its neighbours the other way.
  turningRates.assign(gears.size(), 0);
  // A side of 0 means not reached yet. The stack below passes the opposite side to each unreached
  // neighbour, so three gears in a row get -1, 1 and -1. Gears without a point keep 0 and stay
  // still.
  std::vector<int> side(gears.size(), 0);
  for (std::size_t first = 0; first < gears.size(); ++first) {
    if (side[first] != 0 || !gears[first]->spaceOccupied()) continue;
    side[first] = -1;
    std::vector<std::size_t> open{first};
    while (!open.empty()) {
      const std::size_t g = open.back();
      open.pop_back();
      for (std::size_t o = 0; o < gears.size(); ++o)
        if (side[o] == 0 && Meshes(gears[g], gears[o])) {
          side[o] = -side[g];
          open.push_back(o);
        }
    }
  }
  for (std::size_t i = 0; i < gears.size(); ++i) {
    // Speed falls as the radius grows, so meshing rims move equally fast: at a turningSpeed of 30,
    // radius 50 gives a rate of 60 and radius 100 gives 30. The fallback of 100 avoids a division
    // by zero.
    const float radius = gears[i]->colliderRadius > 0 ? gears[i]->colliderRadius : 100;
    turningRates[i] = static_cast<float>(side[i]) * turningSpeed * 100 / radius;
  }
  MinigameWorld::PlaySound(gameObject(), "gears_turning");
}

void GearsMinigameManager::Update() {
  const float dt = engine::Time::DeltaTime();
  // No rates exist until the board is solved, so this loop does nothing during play. Scaling by
  // the frame time keeps the speed independent of the frame rate.
  for (std::size_t i = 0; i < turningRates.size() && i < gears.size(); ++i) {
    if (turningRates[i] == 0 || gears[i]->IsDestroyed()) continue;
    engine::Transform* t = gears[i]->transform();
    t->SetLocalRotation(t->localRotation() + turningRates[i] * dt);
  }
}

// An exit without completion skips the wait, the turning and the fanfare and goes straight to the
// return with exitFlagValue.
engine::Routine GearsMinigameManager::EndSequence(bool completed) {
  if (completed) {
    // The last gear settles on its point (0.2 s), then the whole train turns under the fanfare.
    co_await engine::WaitForSeconds(0.25f);
    StartTurning();
    co_await CelebrateCompletion(minigameCompleteFanfare.Get());
  }
  ReturnToWorld({flagName, completed ? completedFlagValue : exitFlagValue, targetScene, targetPosition, beginFlipped});
}

}  // namespace fennow::Minigames::Gears
