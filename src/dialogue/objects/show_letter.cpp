#include "src/dialogue/objects/show_letter.h"

#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "src/dialogue/objects/object_helpers.h"

namespace fennow::Dialogue::Objects {

void ShowLetter::Awake() {
  spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
  tween = FindShortcutTween(*this);
  if (!transform()->children().empty())
    text = transform()->children().front()->gameObject()->GetComponent<engine::TextLabel>();
  // The words are written on the paper: they draw just above it, whatever order they were given.
  engine::SpriteRenderer* paper = spriteRenderer.Get();
  engine::TextLabel* words = text.Get();
  if (paper && words && words->sortingLayer == paper->sortingLayer && words->sortingOrder <= paper->sortingOrder)
    words->sortingOrder = paper->sortingOrder + 1;
}

void ShowLetter::textFollowsSprite() {
  engine::SpriteRenderer* sprite = spriteRenderer.Get();
  engine::TextLabel* label = text.Get();
  if (sprite && label) label->SetAlpha(sprite->color.a);
}

void ShowLetter::onInvoke() {
  CenterHorizontally(*this);
  if (!tween) return releaseLock();
  engine::Ref<ShowLetter> self(this);
  auto [move, fade] = tween->TweenIn();
  // The text follows the paper's fade steps: hung on the movement (which steps before the fade
  // in a frame) it would lag a frame behind and never reach full opacity.
  fade.OnUpdate([self] {
    if (ShowLetter* live = self.Get()) live->textFollowsSprite();
  });
  move.OnComplete([self] {
    if (ShowLetter* live = self.Get()) {
      live->textFollowsSprite();
      live->releaseLock();
    }
  });
}

void ShowLetter::onHide() {
  if (!tween) return;
  engine::Ref<ShowLetter> self(this);
  tween->TweenOut().second.OnUpdate([self] {
    if (ShowLetter* live = self.Get()) live->textFollowsSprite();
  });
}

}  // namespace fennow::Dialogue::Objects
