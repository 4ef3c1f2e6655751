/*
 * Looks up the sprites that picture a button, either by platform and action or by key. Waking
 * resolves the configured key names to key codes, and key lookups use only that resolved table, so
 * they find nothing before then and miss later edits to the names.
 */
#include "src/core/button_prompts.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace fennow::GameManagement {

void ButtonPrompts::Awake() {
  byKey.clear();
  for (const auto& [keyName, frames] : keyboardButtonPrompts) {
    engine::KeyCode code = engine::KeyFromName(keyName);
    if (code == engine::keys::kUnknown) {
      engine::Log::Warning("[ButtonPrompts] Unknown key '" + keyName + "' in keyboardButtonPrompts.");
      // One bad name costs only its own prompt; the rest are still resolved.
      continue;
    }
    // If two names give the same code, the one later in the map's order wins.
    byKey[code] = frames;
  }
}

std::shared_ptr<engine::Sprite> ButtonPrompts::GetButtonSprite(GlobalFlags::PLATFORM platform,
                                                               InputManagement::InputAction action) const {
  std::string name = InputManagement::InputActionName(action);
  if (name.empty()) engine::Log::Error("[ButtonPrompts] Recieved invalid InputAction.");
  const SpriteTable* table = nullptr;
  // There is no default case: a value outside the enum leaves table null and reaches the throw
  // below.
  switch (platform) {
    case GlobalFlags::PLATFORM::PC: table = &pcButtonPrompts; break;
    case GlobalFlags::PLATFORM::PS4: table = &ps4ButtonPrompts; break;
    case GlobalFlags::PLATFORM::XBOX: table = &xboxButtonPrompts; break;
    case GlobalFlags::PLATFORM::SWITCH: table = &switchButtonPrompts; break;
    case GlobalFlags::PLATFORM::ANDROID: table = &mobileButtonPrompts; break;
  }
  if (!table) throw std::logic_error("[ButtonPrompts] could not find sprite for actual platform.");
  auto it = table->find(name);
  if (it == table->end()) {
    engine::Log::Warning("[ButtonPrompts] No prompt sprite for '" + name + "'.");
    return nullptr;
  }
  return it->second;
}

std::vector<std::shared_ptr<engine::Sprite>> ButtonPrompts::GetButtonPrompt(engine::KeyCode key) const {
  auto it = byKey.find(key);
  return it == byKey.end() ? std::vector<std::shared_ptr<engine::Sprite>>{} : it->second;
}

}  // namespace fennow::GameManagement
