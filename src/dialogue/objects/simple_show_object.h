#pragma once
// A picture a conversation shows: it rises into the middle of the screen, and the talk goes on
// once it has arrived.

#include "src/dialogue/dialogue_object.h"

namespace fennow::Tools::Tweens {
class IShortcutTween;
}

namespace fennow::Dialogue::Objects {

class SimpleShowObject : public DialogueObject {
 public:
  void Awake() override;
  void onInvoke() override;
  void onHide() override;

 private:
  Tools::Tweens::IShortcutTween* tween = nullptr;
};

}  // namespace fennow::Dialogue::Objects
