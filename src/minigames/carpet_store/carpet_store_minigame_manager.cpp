/*
 * Runs a queue of carpets over a shared pool of paths. OnEnable shuffles the carpets and starts up
 * to two; after that, EnqueueCarpet takes back the path of a finished crossing and DequeueCarpet
 * starts the next carpet. A starting carpet draws its path through RandomSpline, which marks it
 * taken, and keeps the index that EnqueueCarpet later frees. A falling carpet calls
 * DidMinigameEnd, which starts the closing routine once no carpet has hit points left.
 */
#include "src/minigames/carpet_store/carpet_store_minigame_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/path/bezier_path.h"
#include "src/minigames/carpet_store/minigame_carpet.h"
#include "src/minigames/common/minigame_completion.h"
#include "src/minigames/common/minigame_world.h"

namespace fennow::Minigames::CarpetStore {

template <typename T>
void CarpetStoreMinigameManager::ShuffleList(std::vector<T>& list) {
  // Each position swaps with itself or a later one, so no order is favoured. With four entries the
  // first draw is from 0 to 3 and the last from 2 to 3; Range leaves out its upper bound. Empty
  // and single lists stay as they are.
  const int n = static_cast<int>(list.size());
  for (int i = 1; i < n; ++i) std::swap(list[i - 1], list[engine::Random::Range(i - 1, n)]);
}
// The template's body is in this file, so this gives other files an int version to link against.
template void CarpetStoreMinigameManager::ShuffleList(std::vector<int>&);

void CarpetStoreMinigameManager::OnEnable() {
  // The minigame objects come on when the card is dismissed; a second enable keeps the game.
  if (started) return;
  started = true;
  if (!minigameCompleteFanfare) minigameCompleteFanfare = gameObject()->GetComponent<engine::AudioSource>();
  if (engine::AudioSource* fanfare = minigameCompleteFanfare.Get()) fanfare->volume = MinigameWorld::MusicVolume();
  // Entry i here belongs to splines[i]; every path starts free.
  splinesAvailability.assign(splines.size(), true);
  if (carpetsHp < 1) {
    // A carpet without hit points could never fall, and the shop would never close.
    engine::Log::Warning("[CarpetStoreMinigameManager] carpetsHp is " + std::to_string(carpetsHp) +
                         "; every carpet gets 1 hit point.");
    carpetsHp = 1;
  }
  std::vector<engine::Ref<MinigameCarpet>> order;
  for (const engine::Ref<MinigameCarpet>& carpet : carpets)
    if (carpet) order.push_back(carpet);
  for (engine::Ref<MinigameCarpet>& carpet : order) carpet->SetMaxHealthPoints(carpetsHp);
  ShuffleList(order);
  carpetQueue.clear();
  bool right = false;
  for (engine::Ref<MinigameCarpet>& carpet : order) {
    // The manager must be known before the carpet starts, since ChangePath asks it for a path.
    carpet->SetManagerAndWalker(this);
    carpet->SetWalkerActive(false);
    carpet->goesRight = right;
    right = !right;
    carpetQueue.push_back(carpet);
  }
  if (splines.size() < 2)
    engine::Log::Warning("[CarpetStoreMinigameManager] " + std::to_string(splines.size()) +
                         " paths for two carpets at a time; carpets wait for a free one.");
  // Starting a carpet takes its path at once, so the test in each pass already counts the one
  // before.
  for (int i = 0; i < 2 && !carpetQueue.empty() && AnySplineFree(); ++i) {
    MinigameCarpet* carpet = carpetQueue.front().Get();
    carpetQueue.pop_front();
    if (i == 0) carpet->StartFromLeft();
    else carpet->StartFromRight();
  }
}

bool CarpetStoreMinigameManager::AnySplineFree() const {
  for (std::size_t i = 0; i < splinesAvailability.size(); ++i)
    if (splinesAvailability[i] && splines[i]) return true;
  return false;
}

// Only free indexes are collected, so one draw is enough. With paths 0 to 2 and path 1 taken, the
// list is {0, 2} and the draw picks one of those two.
std::pair<engine::BezierPath*, int> CarpetStoreMinigameManager::RandomSpline() {
  std::vector<int> free;
  for (std::size_t i = 0; i < splinesAvailability.size() && i < splines.size(); ++i)
    if (splinesAvailability[i] && splines[i]) free.push_back(static_cast<int>(i));
  if (free.empty()) return {nullptr, -1};
  const int index = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
  splinesAvailability[static_cast<std::size_t>(index)] = false;
  return {splines[static_cast<std::size_t>(index)].Get(), index};
}

// A carpet that got no path holds -1, which is ignored here.
void CarpetStoreMinigameManager::FreeSpline(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < splinesAvailability.size())
    splinesAvailability[static_cast<std::size_t>(index)] = true;
}

void CarpetStoreMinigameManager::EnqueueCarpet(MinigameCarpet* carpet) {
  if (!carpet) return;
  // The path is freed before DequeueCarpet runs, so the next carpet can use it even when it is the
  // only free one.
  FreeSpline(carpet->SplineIndex());
  // Cleared so that a repeated call cannot free a path another carpet has taken since.
  carpet->splineIndex = -1;
  carpet->SetWalkerActive(false);
  if (carpet->HealthLeft()) carpetQueue.emplace_back(carpet);
  DequeueCarpet();
}

// Fallen or vanished carpets at the front are dropped first, so they never use up a start.
void CarpetStoreMinigameManager::DequeueCarpet() {
  while (!carpetQueue.empty() && (!carpetQueue.front() || !carpetQueue.front()->HealthLeft())) carpetQueue.pop_front();
  if (carpetQueue.empty() || minigameEnded) return;
  if (!AnySplineFree()) {
    // Only when the shop has fewer paths than carpets in play: the carpet waits for the next
    // crossing to end.
    engine::Log::Warning("[CarpetStoreMinigameManager] No free path; the next carpet waits.");
    return;
  }
  MinigameCarpet* carpet = carpetQueue.front().Get();
  carpetQueue.pop_front();
  // The flag begins true and flips with each start, so the carpets sent from here enter from the
  // right, then the left, and so on.
  if (lastCarpetWentRight) carpet->StartFromRight();
  else carpet->StartFromLeft();
  lastCarpetWentRight = !lastCarpetWentRight;
}

int CarpetStoreMinigameManager::CarpetsLeft() const {
  int left = 0;
  // Counts the scene list, not the queue, because carpets in mid-crossing are not queued.
  for (const engine::Ref<MinigameCarpet>& carpet : carpets)
    if (carpet && carpet->HealthLeft()) ++left;
  return left;
}

void CarpetStoreMinigameManager::DidMinigameEnd() {
  if (minigameEnded || CarpetsLeft() > 0) return;
  minigameEnded = true;
  StartRoutine(setFlagAndGoToScene());
}

engine::Routine CarpetStoreMinigameManager::setFlagAndGoToScene() {
  Celebration celebration;
  celebration.fanfare = minigameCompleteFanfare.Get();
  celebration.waitBeforeTransition = 3;
  co_await Celebrate(celebration);
  ReturnToWorld({flagName, flagValue, targetScene, targetPosition, beginFlipped});
}

}  // namespace fennow::Minigames::CarpetStore
