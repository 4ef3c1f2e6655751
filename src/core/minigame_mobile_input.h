#pragma once
// Four on-screen arrow buttons that stand in for the joystick inside some minigames. While it
// lives, its feed replaces the game manager's on-screen control feed.

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class SoftwareController;
}

namespace fennow::GameManagement::InputManagement {

class MobileButton;

class MinigameMobileInput : public engine::Component {
 public:
  engine::Ref<MobileButton> leftButton;
  engine::Ref<MobileButton> rightButton;
  engine::Ref<MobileButton> upButton;
  engine::Ref<MobileButton> downButton;
  engine::SoftwareController* customController = nullptr;

  void Start() override;
  void OnDestroy() override;

  void Feed();
  bool IsSubscribed() const { return feedListener != 0; }

 private:
  engine::ListenerId feedListener = 0;
};

}  // namespace fennow::GameManagement::InputManagement
