#pragma once
// Small pieces the dialogue objects share.

#include "engine/object/component.h"
#include "src/ui/i_shortcut_tween.h"

namespace engine {
class CanvasGroup;
}

namespace fennow::Dialogue::Objects {

// The component on this object that implements the appear animation, or null (with an error).
Tools::Tweens::IShortcutTween* FindShortcutTween(engine::Component& owner);
// Puts the object's world x on the middle of the screen.
void CenterHorizontally(engine::Component& owner);
// The scene-transition curtain: the fade group under the game-manager object's "CrossFade".
engine::CanvasGroup* FindCurtain();

}  // namespace fennow::Dialogue::Objects
