#pragma once
// MainButton: shows the start buttons that fit the presence of a save file.

#include <string>

#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {
class GameObject;
}

namespace fennow::NimbSDK {

class MainButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> startButton, OptionsButton;                      // first start
  engine::Ref<engine::GameObject> ContinueButton, NewGame, ContinueOptionsButton;  // with a save

  static std::string saveFilePath();
  void initPanel();
  void Awake() override { initPanel(); }
};

}  // namespace fennow::NimbSDK
