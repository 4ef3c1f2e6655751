#pragma once
// Prints a text into the TextLabel on the same object (or the first one among its children)
// character by character.
//
// Type(text, delay) puts the whole text in the label at once (so lines never jump while it
// types) and reveals one more character every `delay` seconds of game time, counted from the
// frame after the call. Every revealed character raises onCharacterPrinted, one raise per
// character even when several show in one frame. When the last one shows, onTextFinished is
// raised once. A delay of 0 or less prints everything inside Type. Skip() shows the rest at once
// and raises onTextFinished (the skipped characters raise no per-character events: they were not
// typed). Markup tags are not characters.

#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"

namespace engine {

class TextLabel;

class Typewriter : public Component {
 public:
  // Scene field: inline wave and shake on the label (handed to it in Awake and by every Type).
  bool animations = true;

  void Awake() override;
  void Update() override;

  void Type(std::string text, float delay);
  void Skip();
  bool IsTyping() const { return typing_; }

  // Inline wave and shake on the label; off draws them still.
  void SetAnimationsEnabled(bool on);
  bool AnimationsEnabled() const { return animations; }

  int printedCharacters() const { return printed_; }
  int totalCharacters() const { return total_; }
  float delay() const { return delay_; }

  TextLabel* label();

  // (character, its index in the text)
  Event<char32_t, int> onCharacterPrinted;
  Event<> onTextFinished;

 private:
  void PrintUpTo(int count);
  void Finish();

  Ref<TextLabel> label_;
  std::u32string chars_;
  float delay_ = 0.05f;
  double elapsed_ = 0;
  std::uint64_t startFrame_ = 0;
  std::uint64_t generation_ = 0;
  int printed_ = 0;
  int total_ = 0;
  bool typing_ = false;
};

}  // namespace engine
