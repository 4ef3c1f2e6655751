#pragma once
// ButtonPrompts: which sprite shows which button, one of the services on the game-manager
// object. One action-name-to-sprite table per platform, and the animated key prompts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/object/component.h"
#include "src/core/global_flags.h"
#include "src/core/input_action.h"

namespace engine {
class Sprite;
}

namespace fennow::GameManagement {

class ButtonPrompts : public engine::Component {
 public:
  using SpriteTable = std::map<std::string, std::shared_ptr<engine::Sprite>>;

  // Key name ("Space", "B") to the frames of its animated prompt; turned into key codes when the
  // component wakes.
  std::map<std::string, std::vector<std::shared_ptr<engine::Sprite>>> keyboardButtonPrompts;
  SpriteTable pcButtonPrompts;
  SpriteTable ps4ButtonPrompts;
  SpriteTable xboxButtonPrompts;
  SpriteTable switchButtonPrompts;
  SpriteTable mobileButtonPrompts;

  void Awake() override;

  // The sprite under the action's name in the platform's table (null when the table lacks it).
  // Throws std::logic_error for a platform outside GlobalFlags::PLATFORM.
  std::shared_ptr<engine::Sprite> GetButtonSprite(GlobalFlags::PLATFORM platform,
                                                  InputManagement::InputAction action) const;
  // The frames for a key; empty when there are none.
  std::vector<std::shared_ptr<engine::Sprite>> GetButtonPrompt(engine::KeyCode key) const;

 private:
  std::map<engine::KeyCode, std::vector<std::shared_ptr<engine::Sprite>>> byKey;
};

}  // namespace fennow::GameManagement
