#pragma once
// MapLocation: one place on the world map: its flag, the scene it leads to and where the hero
// stands there, its neighbours for the keys, and its pulsing name.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/tween/tween.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine

namespace fennow::Map {

class MapBase;

class MapLocation : public engine::Component {
 public:
  std::string areaName;
  std::string targetScene;
  engine::Vec2 targetPosition{};
  bool flippedAtTarget = false;
  engine::Vec3 relativeMarkerPosition{};
  std::vector<engine::Ref<engine::SpriteRenderer>> decorations;
  engine::Ref<MapLocation> left, right, up, down;
  float unvisitedOpacity = 0.08f;

  const std::string& AreaName() const { return areaName; }
  const std::string& TargetScene() const { return targetScene; }
  engine::Vec2 TargetPosition() const { return targetPosition; }
  bool FlippedAtTarget() const { return flippedAtTarget; }
  engine::Vec3 MarkerPosition() const;
  MapLocation* Left() const { return left.Get(); }
  MapLocation* Right() const { return right.Get(); }
  MapLocation* Up() const { return up.Get(); }
  MapLocation* Down() const { return down.Get(); }
  bool HasVisited() const { return hasVisited; }
  bool HasMapValues() const { return mapBase != nullptr; }

  void SetValues(float opacity, float time, MapBase* map, bool visited);
  void SetOpacity(float mapBaseOpacity);
  void StartSineOpacityTweener();
  void StopSineOpacityTweener();
  bool OpacityTweenerIsPlaying() const;
  bool CircleShown() const;

  // The plate and its localized name.
  void SetName(const std::string& spritePath, const std::string& text);
  engine::SpriteRenderer* NameSprite() const { return nameSprite; }

  // Pointer on the location or its name.
  void PointerEnter();
  void PointerExit();
  void PointerDown();

  void Awake() override;
  void Start() override;
  void OnPointerEnter(const engine::PointerEventData&) override { PointerEnter(); }
  void OnPointerExit(const engine::PointerEventData&) override { PointerExit(); }
  void OnPointerDown(const engine::PointerEventData&) override { PointerDown(); }

 private:
  void FindParts();
  void SetNameAlpha(float a);

  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::SpriteRenderer* nameSprite = nullptr;
  engine::TextLabel* nameText = nullptr;
  engine::GameObject* circle = nullptr;
  engine::TweenHandle nameSineOpacityTweener;
  MapBase* mapBase = nullptr;
  float unselectedOpacity = 0.5f;
  float selectedTweenTime = 0.3f;
  bool hasVisited = false;
};

// On each location's "Name" child: hands pointer events to its location while it shows.
class MapLocationName : public engine::Component {
 public:
  void Awake() override;
  void OnPointerEnter(const engine::PointerEventData&) override;
  void OnPointerExit(const engine::PointerEventData&) override;
  void OnPointerDown(const engine::PointerEventData&) override;

 private:
  bool Shows() const;
  MapLocation* parentScript = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;
};

// The map's close button: follows the map's opacity, closes it when pressed.
class MapCloseButton : public engine::Component {
 public:
  void Awake() override;
  void Update() override;
  void OnPointerDown(const engine::PointerEventData&) override;

 private:
  MapBase* mapBase = nullptr;
  engine::SpriteRenderer* spriteRenderer = nullptr;
  engine::SpriteRenderer* mapBaseRenderer = nullptr;
};

}  // namespace fennow::Map
