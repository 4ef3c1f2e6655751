/*
 * Chooses a label's wording from the device used last, asking again in every LateUpdate, so a
 * change of device shows without any event.
 */
#include "src/ui/input_mode_text.h"

#include "engine/input/input_system.h"
#include "engine/object/game_object.h"
#include "engine/text/text_label.h"

namespace fennow::UI {

PromptMode CurrentPromptMode() {
  const engine::InputSystem* input = engine::InputSystem::TryGet();
  // Without an input system, Touch is the fallback.
  if (!input) return PromptMode::Touch;
  switch (input->lastDevice()) {
    case engine::InputDevice::Touch: return PromptMode::Touch;
    case engine::InputDevice::Gamepad: return PromptMode::Pad;
    case engine::InputDevice::Mouse: return input->TouchInUse() ? PromptMode::Touch : PromptMode::Keys;
    case engine::InputDevice::Keyboard: break;
  }
  return PromptMode::Keys;
}

void InputModeText::Refresh() {
  auto* label = gameObject()->GetComponent<engine::TextLabel>();
  if (!label) return;
  const PromptMode mode = CurrentPromptMode();
  const std::string& text = mode == PromptMode::Touch ? touchText : mode == PromptMode::Pad ? padText : keysText;
  // The comparison keeps the per-frame call from writing the label again while the mode stays the
  // same.
  if (!text.empty() && label->text != text) label->text = text;
}

}  // namespace fennow::UI
