#pragma once
// The tea-book button's icon, faded in above the description bubble while the conversation
// goes on below it.

#include "engine/object/handle.h"
#include "src/dialogue/dialogue_object.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace fennow::Dialogue::Objects {

class BookShowIcon : public DialogueObject {
 public:
  // Scene fields.
  engine::Ref<engine::RectTransform> descriptionBubble;
  float dy = 120;
  engine::Ref<engine::SpriteRenderer> icon;

  void onInvoke() override;
  void onHide() override;
};

}  // namespace fennow::Dialogue::Objects
