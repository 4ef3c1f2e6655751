#pragma once
// The icon above an interactable: hidden, available (the hero is near) or focused (Confirm
// starts it). Two appear animations drive it, one per visible state.

#include "engine/object/component.h"
#include "engine/object/handle.h"
#include "src/world/interaction/icon_state.h"

namespace fennow::Audio {
class AudioSourceHandler;
}
namespace fennow::Tools::Tweens {
class IShortcutTween;
}

namespace fennow::Interaction {

class InteractionIcon : public engine::Component {
 public:
  // Scene fields: components implementing IShortcutTween.
  engine::Ref<engine::Component> focusTweenMono;
  engine::Ref<engine::Component> availableTweenMono;

  void Awake() override;

  void UpdateState(bool isFocused, bool isAvailable);
  void HideIcon();
  IconState CurrentState() const { return currentState; }

  Tools::Tweens::IShortcutTween* focusTween() const;
  Tools::Tweens::IShortcutTween* availableTween() const;

 private:
  void focusIn();
  IconState currentState = IconState::Hidden;
  engine::Ref<Audio::AudioSourceHandler> audioSourceHandler;
};

}  // namespace fennow::Interaction
