#pragma once
// Fennow's house: the book on the table, the front door, and the controls tutorial of the very
// first start.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/handle.h"
#include "engine/scene/asset_path.h"
#include "src/story/events/simple_event_base.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
struct SpriteAsset;
}  // namespace engine

namespace fennow::Events::FennowHouse {

// The table with Grandma's parcel. Once the hero owns the book, the parcel is gone from it.
class FennowHouseBookEvent : public SimpleEventBase {
 public:
  engine::AssetPath<engine::SpriteAsset> noBookTable;

  // Unregisters the table's description, removes it, and shows the empty table.
  void RemoveBook();

 protected:
  void onStart() override;
  void onThisFlagChanged() override;
};

// The front door: a description ("not yet") until the hero owns the book, then an exit.
class FennowHouseDoorEvent : public SimpleEventBase {
 public:
  void EnableDoor();

 protected:
  void onStart() override;
  void onThisFlagChanged() override;
};

// The controls card shown on the first start; it fades a while after the hero first moves.
class InitialTutorialEvent : public SimpleEventBase {
 public:
  float tutorialDuration = 3;
  std::vector<engine::Ref<engine::GameObject>> arrowKeys;
  engine::Ref<engine::GameObject> leftStick;
  engine::Ref<engine::GameObject> mobileStick;
  engine::Ref<engine::GameObject> confirm;
  engine::Ref<engine::GameObject> sprint;
  engine::Ref<engine::GameObject> sprintText;
  engine::Ref<engine::SpriteRenderer> promptBackground;
  std::vector<engine::Ref<engine::TextLabel>> promptTexts;

  void Update() override;
  bool FadeHasBegun() const { return fadeBegun; }

 protected:
  void onStart() override;

 private:
  void ShowKeysOrPad(bool pad);
  engine::Vec3 initialPosition{};
  bool fadeBegun = false;
  bool watching = false;
};

}  // namespace fennow::Events::FennowHouse
