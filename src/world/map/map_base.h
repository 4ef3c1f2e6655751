#pragma once
// MapBase: the world map. Opens over the scene from a map post, lets the player pick one of the
// locations the story has opened (neighbours with keys or pad, or pointer and touch), and
// travels there through a scene transition; picking the current location closes it.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/ease.h"

namespace engine {
class SpriteRenderer;
}
namespace fennow::Tools::Tweens {
class IShortcutTween;
}
namespace fennow::Audio {
class AudioSourceHandler;
}

namespace fennow::GameManagement {
class SceneTransitionManager;
}

namespace fennow::Map {

class MapLocation;

class MapBase : public engine::Component {
 public:
  float unselectedOpacity = 0.5f;
  float selectedTweenTime = 0.3f;
  float markerTweenSpeed = 400;
  engine::Ease markerTweenType = engine::Ease::InOutSine;
  engine::Ref<engine::GameObject> locationsObject;
  engine::Ref<engine::GameObject> marker;
  std::vector<engine::Ref<engine::SpriteRenderer>> decorations;

  void TweenInAndOpenMap();
  void TweenOutAndCloseMap();
  void PopulateVisitableLocations();
  void GoToLocation(MapLocation* target);

  bool IsMapUp() const { return isMapUp; }
  bool IsVisitable(const MapLocation* location) const { return IndexOf(location) >= 0; }
  const std::vector<MapLocation*>& VisitableLocations() const { return visitableLocations; }
  const std::vector<MapLocation*>& AllLocations() const { return allLocations; }
  MapLocation* SelectedLocation() const;
  int SelectedLocationIndex() const { return selectedLocationIndex; }
  void PlaySound(const std::string& name);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Back from a journey whose scene could not be loaded: the map takes input again and closes.
  void TravelFailed();
  // A location flag set while the scene runs (a conversation opening a place with the map up)
  // makes that place selectable at once.
  void OnFlagChange(const std::string& flag);
  int IndexOf(const MapLocation* location) const;
  int CurrentLocationIndex() const;
  void ApplyMapOpacity();
  void HandleNavigation();
  void Select(int index);

  Tools::Tweens::IShortcutTween* mapAppearTween = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  std::vector<MapLocation*> allLocations;
  std::vector<MapLocation*> visitableLocations;
  int selectedLocationIndex = 0;
  bool isMapUp = false;
  bool switchedToMouse = false;
  float initialX = 0;
  Audio::AudioSourceHandler* audioSourceHandler = nullptr;
  engine::Ref<GameManagement::SceneTransitionManager> transitionManager;
  std::uint64_t transitionFailedListener = 0;
  engine::ListenerId flagListener = 0;
};

}  // namespace fennow::Map
