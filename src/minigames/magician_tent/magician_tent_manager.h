#pragma once
// The magician's tent: every entry on the scroll found, the music fades, the fanfare plays and
// the narrator speaks twice, the fake screen between, before the way back. It writes no flag.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace fennow::Minigames::MagicianTent {

class ScrollObject;

class MagicianTentManager : public engine::Component {
 public:
  // Scene fields.
  engine::Ref<engine::GameObject> fakeScreen;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool beginFlipped = false;
  engine::Ref<engine::GameObject> pauseMenu;
  engine::Ref<engine::AudioSource> minigameCompleteFanfare;

  std::vector<engine::Ref<ScrollObject>> allObjects;
  bool minigameEnded = false;
  engine::Vec3 bubblePoint{};

  void Awake() override;
  void Update() override;

  // Every entry of the scroll found (and at least one entry).
  bool minigameCompleted();
  void activateFakeScreen();

 private:
  engine::Routine setFlagAndGoToScene();
  void firstDialogue();
  void secondDialogue();
};

}  // namespace fennow::Minigames::MagicianTent
