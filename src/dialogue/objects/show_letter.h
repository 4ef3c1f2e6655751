#pragma once
// A letter a conversation shows: the paper rises into the middle of the screen with its text,
// which fades along with the paper.

#include "engine/object/handle.h"
#include "src/dialogue/dialogue_object.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
}  // namespace engine
namespace fennow::Tools::Tweens {
class IShortcutTween;
}

namespace fennow::Dialogue::Objects {

class ShowLetter : public DialogueObject {
 public:
  void Awake() override;
  void onInvoke() override;
  void onHide() override;

 private:
  void textFollowsSprite();
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  Tools::Tweens::IShortcutTween* tween = nullptr;
  engine::Ref<engine::TextLabel> text;
};

}  // namespace fennow::Dialogue::Objects
