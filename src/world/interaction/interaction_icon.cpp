/*
 * Plays tweens and a sound as an icon moves between hidden, available and focused. UpdateState
 * derives the next state from two flags and acts only on a change, so repeating the same flags
 * starts no animation. HideIcon goes straight to hidden with the tween that matches the current
 * state. Both rely on currentState to choose what to play.
 */
#include "src/world/interaction/interaction_icon.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "src/core/audio_source_handler.h"
#include "src/core/global_flags.h"
#include "src/ui/i_shortcut_tween.h"

namespace fennow::Interaction {

using Tools::Tweens::IShortcutTween;

// The scene field holds a plain Component, so the cast gives null when it is unset or lacks the
// tween interface; callers must check.
IShortcutTween* InteractionIcon::focusTween() const { return dynamic_cast<IShortcutTween*>(focusTweenMono.Get()); }
IShortcutTween* InteractionIcon::availableTween() const {
  return dynamic_cast<IShortcutTween*>(availableTweenMono.Get());
}

void InteractionIcon::Awake() {
  if (!focusTween())
    engine::Log::Error("[InteractionIcon] focusTween is invalid. Make sure it implements IShortcutTween.");
  if (!availableTween())
    engine::Log::Error("[InteractionIcon] highlightTween is invalid. Make sure it implement IShortcutTween.");
  audioSourceHandler = gameObject()->GetComponent<Audio::AudioSourceHandler>();
  // Mobile doubles the authored scale on each axis, so 0.5 becomes 1.
  if (GameManagement::GlobalFlags::IS_MOBILE()) {
    engine::Vec3 s = transform()->localScale();
    transform()->SetLocalScale({s.x * 2, s.y * 2, s.z * 2});
  }
}

void InteractionIcon::focusIn() {
  if (IShortcutTween* t = focusTween()) t->TweenIn();
  if (Audio::AudioSourceHandler* a = audioSourceHandler.Get()) a->PlayAudioByName("Appear");
}

void InteractionIcon::UpdateState(bool isFocused, bool isAvailable) {
  // Focus counts only together with availability: focused but not available still gives Hidden.
  IconState next = isFocused && isAvailable ? IconState::Focused
                   : isAvailable            ? IconState::Available
                                            : IconState::Hidden;
  IShortcutTween* focus = focusTween();
  IShortcutTween* available = availableTween();
  switch (currentState) {
    case IconState::Hidden:
      if (next == IconState::Available && available) available->TweenIn();
      if (next == IconState::Focused) focusIn();
      break;
    case IconState::Available:
      if (next == IconState::Hidden && available) available->TweenOut();
      if (next == IconState::Focused) focusIn();
      break;
    case IconState::Focused:
      // Leaving focus for Available plays two tweens, focus out and available in; leaving for
      // Hidden plays only the first.
      if (next != IconState::Focused && focus) focus->TweenOut();
      if (next == IconState::Available && available) available->TweenIn();
      break;
  }
  // Recorded even when a tween is missing, so the next call compares against the requested state.
  currentState = next;
}

// An icon that is already hidden plays nothing, so repeated calls have no effect.
void InteractionIcon::HideIcon() {
  if (currentState == IconState::Focused) {
    if (IShortcutTween* t = focusTween()) t->TweenOut();
  } else if (currentState == IconState::Available) {
    if (IShortcutTween* t = availableTween()) t->TweenOut();
  }
  currentState = IconState::Hidden;
}

}  // namespace fennow::Interaction
