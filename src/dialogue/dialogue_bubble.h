#pragma once
// The speech bubble: a bubble image that fits its line, a label the line is typed into letter by
// letter, an optional name box above it and an advance prompt that lights up when a line is
// complete. The dialogue manager owns two (speech and descriptions) and drives them through
// begin, type, skip and end.
//
// The bubble's object is a world-space canvas: its rectangle is the bubble, sized to the text
// (maxTextWidth wide at most, `padding` around the text, minSize at least). Children: the label
// with its typewriter, the name box with its label, the advance prompt and, on the speech bubble,
// the tail: it hangs from the straight part of the bottom edge, pointing at the speaker, mirrored
// when the speaker stands right of it, and always as opaque as the bubble.

#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class TextLabel;
class Typewriter;
}  // namespace engine

namespace fennow::Audio {
class RandomAudioQueue;
}
namespace fennow::Tools::Tweens {
class IShortcutTween;
}

namespace fennow::Dialogue {

class DialogueBubble : public engine::Component {
 public:
  // Scene fields.
  float delayToTyperStart = 0.15f;
  engine::Ref<engine::Image> advancePrompt;
  engine::Ref<engine::TextLabel> nameText;
  engine::Ref<engine::Image> nameBox;
  engine::Ref<engine::Image> tail;
  // Layout of the bubble around its text (canvas units).
  float maxTextWidth = 520;
  engine::Vec2 padding{28, 24};
  engine::Vec2 minSize{160, 104};
  // Who the tail points at (set by the dialogue manager); none: straight under the bubble.
  engine::Ref<engine::GameObject> speaker;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  bool IsTyping() const;
  // Shows the bubble and starts typing the first line; returns the fade-in tween.
  engine::TweenHandle BeginDialogue(const std::string& dialogue, float printDelay, const std::string& name);
  void TypeDialogue(const std::string& dialogue);
  void SkipDialogue();
  // Completes when the disappearing movement has finished.
  engine::WaitHandle EndDialogue();

  // What the player can read now (characters revealed so far, without markup), the whole line,
  // and the name in the name box (empty when it is hidden).
  std::string VisibleText() const;
  const std::string& CurrentLine() const { return currentLine; }
  std::string ShownName() const;
  float CurrentPrintDelay() const { return currentPrintDelay; }
  int SilentCharacters() const { return silentCharacters; }
  float TargetPause() const { return targetPause; }

  engine::Image* Bubble() const;
  engine::TextLabel* Text() const;
  engine::Typewriter* TypewriterComponent() const;

 private:
  engine::Routine startTyping(std::string dialogue, float printDelay);
  void type(const std::string& dialogue, float printDelay);
  void showPrompt(bool lit);
  void updateNameBox();
  void onCharacterPrinted();
  // Sizes the bubble to its line; beforeRise: it has yet to rise into place.
  void fitToText(const std::string& line, bool beforeRise = false);
  // Moves the bubble (name box and tail included) inside the main camera's view.
  void keepOnScreen(bool beforeRise);
  void placeTail();

  engine::Ref<engine::Image> bubble;
  engine::Ref<engine::TextLabel> text;
  engine::Ref<engine::Typewriter> typewriter;
  Tools::Tweens::IShortcutTween* bubbleTween = nullptr;
  engine::Ref<engine::Component> bubbleTweenComponent;
  engine::Ref<Audio::RandomAudioQueue> randomAudioQueue;
  float currentPrintDelay = 0.01f;
  int silentCharacters = 0;
  int silentCharactersCounter = 0;
  float targetPause = 0.06f;

  std::string currentLine;
  engine::RoutineHandle typingRoutine;
  engine::TweenHandle textFade;
  std::uint64_t characterListener = 0;
  bool clearing = false;
};

}  // namespace fennow::Dialogue
