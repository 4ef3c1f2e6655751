#pragma once
// The carpet store: the carpets wait in a queue and cross the shop two at a time, each on a free
// path drawn at random, entering from alternate sides. A carpet that crosses with hit points left
// queues again; when the last one has fallen the shop celebrates and the hero goes back out.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
class BezierPath;
}  // namespace engine

namespace fennow::Minigames::CarpetStore {

class MinigameCarpet;

class CarpetStoreMinigameManager : public engine::Component {
 public:
  // Scene fields.
  std::string flagName;
  int flagValue = 1;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
  std::vector<engine::Ref<engine::BezierPath>> splines;
  std::vector<engine::Ref<MinigameCarpet>> carpets;
  int carpetsHp = 3;
  engine::Ref<engine::AudioSource> minigameCompleteFanfare;

  std::vector<bool> splinesAvailability;
  std::deque<engine::Ref<MinigameCarpet>> carpetQueue;
  bool lastCarpetWentRight = true;
  bool minigameEnded = false;

  void OnEnable() override;

  // Raised by each carpet's path follower at the end of a crossing (wired in the scene).
  void EnqueueCarpet(MinigameCarpet* carpet);
  // Starts the carpet at the front of the queue, when a path is free for it.
  void DequeueCarpet();
  // Ends the game once every carpet has fallen.
  void DidMinigameEnd();
  // A free path, marked taken, with its index; {nullptr, -1} when every path is taken.
  std::pair<engine::BezierPath*, int> RandomSpline();
  void FreeSpline(int index);
  bool AnySplineFree() const;
  template <typename T>
  static void ShuffleList(std::vector<T>& list);

  // The carpets still on their carriers.
  int CarpetsLeft() const;

 private:
  engine::Routine setFlagAndGoToScene();
  bool started = false;
};

}  // namespace fennow::Minigames::CarpetStore
