/*
 * Reveals a label's text by raising its visibleCharacters over time. Type resets the state, Update
 * turns elapsed time into a character count, and PrintUpTo catches up one character at a time,
 * raising an event for each. Listeners may start a new text from inside an event, which
 * generation_ detects.
 */
#include "engine/text/typewriter.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/object/game_object.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_label.h"

namespace engine {

TextLabel* Typewriter::label() {
  if (TextLabel* l = label_.Get()) return l;
  if (!gameObject()) return nullptr;
  TextLabel* l = gameObject()->GetComponent<TextLabel>();
  if (!l) l = gameObject()->GetComponentInChildren<TextLabel>(true);
  label_ = l;
  return l;
}

void Typewriter::Awake() {
  if (TextLabel* l = label()) l->animations = animations;
}

void Typewriter::SetAnimationsEnabled(bool on) {
  animations = on;
  if (TextLabel* l = label()) l->animations = on;
}

void Typewriter::Type(std::string text, float delay) {
  TextLabel* l = label();
  if (!l) {
    Log::Error("[Typewriter] no text label on '" + (gameObject() ? gameObject()->Path() : std::string("?")) +
               "' or its children; nothing to type into");
    return;
  }
  l->SetText(std::move(text));
  l->animations = animations;
  // Parsed with the label's own richText setting, so indices here match the layout's charIndex.
  chars_ = ParseRichText(l->text, l->richText, "Typewriter").Plain();
  total_ = static_cast<int>(chars_.size());
  ++generation_;
  printed_ = 0;
  elapsed_ = 0;
  delay_ = delay;
  startFrame_ = Time::FrameCount();
  typing_ = true;
  l->visibleCharacters = 0;
  // The negated test also catches NaN. Such delays, and empty text, finish before Type returns.
  if (!(delay > 0) || !std::isfinite(delay) || total_ == 0) PrintUpTo(total_);
}

// Raises the finished event but no printed events for the characters skipped.
void Typewriter::Skip() {
  if (!typing_) return;
  printed_ = total_;
  if (TextLabel* l = label()) l->visibleCharacters = -1;
  Finish();
}

void Typewriter::Update() {
  // The frame that called Type is skipped, as its delta time lies before the text began.
  if (!typing_ || Time::FrameCount() == startFrame_) return;
  elapsed_ += Time::DeltaTime();
  // A small tolerance so 0.05 s per character at 60 fps prints on frames 3, 6, 9, ...
  const double due = std::floor(elapsed_ / static_cast<double>(delay_) + 1e-6);
  // Capped while still a double, so a huge count can't overflow the int.
  PrintUpTo(static_cast<int>(std::min<double>(due, total_)));
}

void Typewriter::PrintUpTo(int count) {
  // A listener may start another text: stop printing this one then.
  const std::uint64_t generation = generation_;
  while (typing_ && generation == generation_ && printed_ < count) {
    const int index = printed_++;
    if (TextLabel* l = label()) l->visibleCharacters = printed_;
    onCharacterPrinted.Raise(chars_[static_cast<std::size_t>(index)], index);
  }
  if (typing_ && generation == generation_ && printed_ >= total_) {
    if (TextLabel* l = label()) l->visibleCharacters = -1;
    Finish();
  }
}

void Typewriter::Finish() {
  // Cleared before the event, so a listener that calls Type isn't undone afterwards.
  typing_ = false;
  onTextFinished.Raise();
}

}  // namespace engine
