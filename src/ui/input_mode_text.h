#pragma once
// Prompts that name the controls in use: on a touch screen the on-screen stick and buttons, with
// keys the keys, with a pad its buttons. CurrentPromptMode() says which, from the device the
// player used last; InputModeText keeps a label's text to the one written for that mode.

#include <string>

#include "engine/object/component.h"

namespace fennow::UI {

enum class PromptMode { Touch, Keys, Pad };

// Touch after a finger (or on a touch screen before any input, or for the mouse once the
// on-screen controls are up, since it can drag the stick); Pad after a pad button; else Keys.
PromptMode CurrentPromptMode();

class InputModeText : public engine::Component {
 public:
  std::string touchText, keysText, padText;  // an empty one keeps the label as it is

  void Start() override { Refresh(); }
  void LateUpdate() override { Refresh(); }
  void Refresh();
};

}  // namespace fennow::UI
