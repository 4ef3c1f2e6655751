/*
 * Fills and fades the double page of one tea. SetEntryToContent picks the page picture by the
 * tea's flag and writes the three labels, while SetContentOpaque and FadeContent change how
 * visible the labels and the picture are. All three share the cached spriteRenderer and skip a
 * label or renderer that is missing.
 */
#include "src/teabook/entry_handler.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/story/events/event_utilities.h"
#include "src/teabook/tea_book_entry.h"

namespace fennow::TeaBook {

void EntryHandler::Awake() { spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void EntryHandler::SetTexts(const std::string& t, const std::string& l, const std::string& r) {
  if (auto* x = title.Get()) x->SetText(t);
  if (auto* x = leftText.Get()) x->SetText(l);
  if (auto* x = rightText.Get()) x->SetText(r);
}

void EntryHandler::SetEntryToContent(const TeaBookEntry& entry) {
  // Looks the renderer up on demand, so the call also works when Awake has not run yet.
  if (!spriteRenderer) Awake();
  // A tea without loaded texts falls back to this empty content, which clears the labels instead
  // of leaving the previous tea's words on the page.
  static const TeaBookEntryContent kNone;
  const TeaBookEntryContent& c = entry.Content ? *entry.Content : kNone;
  const bool dream = entry.Id == "dream_tea";
  if (!dream) SetTexts(c.title, c.leftText, c.rightText);
  if (Events::EventUtilities::FlagExistsAndIsValue(entry.Id, 1)) {
    if (spriteRenderer) spriteRenderer->SetSpritePath(entry.PageColor);
    if (dream) SetTexts(c.title, c.leftText, c.rightText);
  } else {
    if (spriteRenderer) spriteRenderer->SetSpritePath(entry.PageLineart);
    // The secret tea keeps its page blank until it is found.
    if (dream) SetTexts("", "", "");
  }
}

void EntryHandler::SetContentOpaque() {
  if (!spriteRenderer) Awake();
  // Labels keep their ink colour; only the opacity is full.
  for (auto* label : {title.Get(), leftText.Get(), rightText.Get()})
    if (label) label->color.a = 1;
  if (spriteRenderer) spriteRenderer->color = {1, 1, 1, 1};
}

// Each tween is linked to the game object whose component it changes.
void EntryHandler::FadeContent(float target, float tweenDuration, engine::Ease tweenEase) {
  if (!spriteRenderer) Awake();
  for (auto* label : {title.Get(), leftText.Get(), rightText.Get()})
    if (label) engine::Tweens::Fade(label, target, tweenDuration).SetEase(tweenEase).SetLink(label->gameObject());
  if (spriteRenderer)
    engine::Tweens::Fade(spriteRenderer, target, tweenDuration).SetEase(tweenEase).SetLink(gameObject());
}

}  // namespace fennow::TeaBook
