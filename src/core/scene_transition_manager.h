#pragma once
// SceneTransitionManager: scene loading behind a full-screen curtain, one of the services on the
// game-manager object. Fade to the curtain's colour, load, fade back in; optionally place the
// hero at a given spot facing a given way. The curtain is the fade group in the manager's child
// "CrossFade".

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace fennow::GameManagement {

class SceneTransitionManager : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> crossFade;
  float fadeDuration = 0.5f;
  engine::Ease tweenEase = engine::Ease::InOutSine;

  // Raised when a transition cannot load its scene (missing, damaged, or a location whose
  // scene comes later), once the player is back in the scene he was in: the curtain opening
  // again, the hero free to move, the interaction over. (scene asked for, why)
  engine::Event<const std::string&, const std::string&> OnTransitionFailed;

  void Start() override;

  void TransitionToScene(const std::string& scene);
  // With another curtain colour and duration; both come back afterwards.
  void TransitionToScene(const std::string& scene, engine::Color fadeColor, float duration);
  void TransitionFennowToScene(const std::string& scene, engine::Vec3 targetPosition, bool beginFlipped);
  void SetFennowToSavedPosition();
  void BringUpMap();

  // The full-screen image inside the curtain.
  engine::Image* CurtainImage() const;

  // The routines behind the operations above, for callers that wait for them.
  engine::Routine FadeAndLoadScene(std::string scene);
  engine::Routine FadeAndLoadSceneWithFennow(std::string scene, engine::Vec3 targetPosition, bool beginFlipped);
  engine::Routine FadeAndLoadSceneWithColor(std::string scene, engine::Color fadeColor, float duration);

 private:
  engine::Routine FadeInFirstScene();
  // Gives the player the scene he is in back after a failed transition.
  void StayInThisScene(const std::string& scene, const std::string& why);
};

}  // namespace fennow::GameManagement
