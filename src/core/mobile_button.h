#pragma once
// An on-screen button (tea book, pause, a minigame's arrows): held while a pointer is down on
// it, showing its pressed sprite meanwhile. It ignores the pointer while its fade group is fully
// transparent.

#include <memory>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace engine

namespace fennow::GameManagement::InputManagement {

class MobileButton : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> pressedImage;  // optional
  engine::Ref<engine::CanvasGroup> group;
  engine::Ref<engine::Image> image;
  std::shared_ptr<engine::Sprite> defaultImage;

  bool IsDown() const { return isDown; }

  void Start() override;
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 private:
  bool Hidden() const;
  bool isDown = false;
};

}  // namespace fennow::GameManagement::InputManagement
