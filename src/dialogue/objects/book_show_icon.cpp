/*
 * Moves the conversation on first, then sets the icon above the description bubble and fades it
 * in. The lock comes back when the fade ends, or at once when there is no icon.
 */
#include "src/dialogue/objects/book_show_icon.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "src/dialogue/dialogue_manager.h"

namespace fennow::Dialogue::Objects {

void BookShowIcon::onInvoke() {
  // The next sentence is typed while the icon appears.
  if (DialogueManager* manager = DialogueManager::Instance()) manager->AdvanceDialogue();
  engine::SpriteRenderer* sprite = icon.Get();
  if (!sprite) return releaseLock();
  if (engine::RectTransform* bubble = descriptionBubble.Get()) {
    engine::Vec3 p = bubble->transform()->position();
    // With the bubble at y = -200 and the default dy of 120 the icon lands at y = -80; it keeps
    // its own z, so its depth doesn't change.
    sprite->transform()->SetPosition({p.x, p.y + dy, sprite->transform()->position().z});
  }
  engine::Ref<BookShowIcon> self(this);
  engine::Tweens::Fade(sprite, 1, 0.5f).SetEase(engine::Ease::OutCubic).OnComplete([self] {
    if (BookShowIcon* live = self.Get()) live->releaseLock();
  });
}

void BookShowIcon::onHide() {
  if (engine::SpriteRenderer* sprite = icon.Get())
    engine::Tweens::Fade(sprite, 0, 0.5f).SetEase(engine::Ease::OutCubic);
}

}  // namespace fennow::Dialogue::Objects
