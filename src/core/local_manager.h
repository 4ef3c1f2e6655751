#pragma once
// LocalManager: what this scene is (its area, music and ambient tracks), whether it is a place
// to resume from, the scene's interaction registry, and the letterbox on the main camera. One
// per scene; a second one removes its own object.

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/object/component.h"
#include "src/world/interaction/interaction_manager.h"

namespace fennow::GameManagement {
class ShyAnimationCheck;
}

namespace fennow::GameManagement::LocalManager {

class LocalManager : public engine::Component {
 public:
  static LocalManager* Instance() { return instance; }

  GameManagement::ShyAnimationCheck* ShyAnimationCheck = nullptr;
  Interaction::InteractionManager* InteractionManager = nullptr;
  // Scene fields.
  bool setAsLastScene = true;
  bool useLetterBoxCamera = true;
  std::string currentArea;
  engine::AudioClipHandle ambientTrack;
  engine::AudioClipHandle musicTrack;

  const std::string& CurrentArea() const { return currentArea; }
  const engine::AudioClipHandle& AmbientTrack() const { return ambientTrack; }
  const engine::AudioClipHandle& MusicTrack() const { return musicTrack; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline LocalManager* instance = nullptr;
};

}  // namespace fennow::GameManagement::LocalManager
