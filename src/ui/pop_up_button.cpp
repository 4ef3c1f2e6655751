/*
 * Handles the look and sound of one button and leaves the choosing to the prompt on its parent.
 * Pointer enter and press go to that prompt, which answers by calling SetSelected or Unselect or
 * by raising OnClick. Both state changes run through tweenTo, which moves opacity and scale
 * together. Awake caches the components and the resting scale that the other methods use, so it
 * has to come first.
 */
#include "src/ui/pop_up_button.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/object/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text_label.h"
#include "engine/tween/tweens.h"
#include "src/core/audio_source_handler.h"
#include "src/core/global_flags.h"
#include "src/ui/pop_up_prompt.h"

namespace fennow::UI {

void PopUpButton::Awake() {
  audioSourceHandler = gameObject()->GetComponent<Audio::AudioSourceHandler>();
  image = gameObject()->GetComponent<engine::SpriteRenderer>();
  text = gameObject()->GetComponentInChildren<engine::TextLabel>(true);
  // Only the direct parent is searched. A button nested deeper gets no prompt, and its pointer
  // handlers then do nothing.
  if (engine::Transform* parent = transform()->parent())
    parentPrompt = parent->gameObject()->GetComponent<PopUpPrompt>();
  if (engine::SpriteRenderer* sprite = image.Get()) originalAlpha = sprite->color.a;
  originalScale = transform()->localScale();
  // The listener keeps a Ref instead of the raw pointer and checks it at each click, in case the
  // button is gone by then.
  engine::Ref<PopUpButton> self(this);
  OnClick.AddListener([self] {
    if (PopUpButton* live = self.Get())
      if (Audio::AudioSourceHandler* a = live->audioSourceHandler.Get()) a->PlayAudioByName("click");
  });
}

// A touch anywhere on the drawn plate is a touch on the button: the hit box grows to cover the
// picture (it never shrinks below what the scene gave it).
void PopUpButton::Start() {
  engine::SpriteRenderer* sprite = image.Get();
  auto* box = gameObject()->GetComponent<engine::BoxCollider2D>();
  if (!sprite || !box || !sprite->sprite()) return;
  const engine::Vec2 size = sprite->sprite()->size();
  const engine::Vec2 pivot = sprite->sprite()->meta().pivot;
  if (box->size.x >= size.x && box->size.y >= size.y) return;
  box->size = {std::max(box->size.x, size.x), std::max(box->size.y, size.y)};
  // Centres the box on the picture, replacing the scene's offset. A centred pivot gives 0; a pivot
  // at y = 0 on a picture 2 high gives (0.5 - 0) * 2 = 1, which moves the box up by half the
  // height.
  box->offset = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
}

void PopUpButton::tweenTo(float alpha, engine::Vec3 scale) {
  if (engine::SpriteRenderer* sprite = image.Get())
    engine::Tweens::Fade(sprite, alpha, tweenDuration).SetEase(tweenEase);
  if (engine::TextLabel* label = text.Get()) engine::Tweens::Fade(label, alpha, tweenDuration).SetEase(tweenEase);
  engine::Tweens::Scale(transform(), scale, tweenDuration).SetEase(tweenEase);
}

// Does not check whether the button is selected already, so each call plays the hover sound again.
// PointerEntered calls it just for a button that is not yet selected.
void PopUpButton::SetSelected() {
  if (Audio::AudioSourceHandler* a = audioSourceHandler.Get()) a->PlayAudioByName("hover");
  tweenTo(1, targetScale);
  isSelected = true;
}

// PopUpPrompt fades its buttons in to the same resting opacities, so the values here and there
// have to change together.
void PopUpButton::Unselect() {
  // A touch screen shows its buttons at full opacity; elsewhere the rest state is half.
  tweenTo(GameManagement::GlobalFlags::IS_MOBILE() ? 1.0f : 0.5f, originalScale);
  isSelected = false;
}

void PopUpButton::Hide() {
  // Running fades are stopped first, since they would go on writing opacity over the zero set
  // below.
  engine::Tweens::KillByTarget(image.Get());
  engine::Tweens::KillByTarget(text.Get());
  if (engine::SpriteRenderer* sprite = image.Get()) sprite->color = {1, 1, 1, 0};
  // The label keeps the colour the scene gave it: white lettering on a light plate is unreadable.
  if (engine::TextLabel* label = text.Get()) label->color.a = 0;
}

// Changes opacity only; the scale and isSelected stay as they are.
void PopUpButton::FadeTo(float value, float duration, engine::Ease ease) {
  if (engine::SpriteRenderer* sprite = image.Get()) engine::Tweens::Fade(sprite, value, duration).SetEase(ease);
  if (engine::TextLabel* label = text.Get()) engine::Tweens::Fade(label, value, duration).SetEase(ease);
}

void PopUpButton::OnPointerEnter(const engine::PointerEventData&) {
  if (PopUpPrompt* prompt = parentPrompt.Get()) prompt->PointerEntered(this);
}

void PopUpButton::OnPointerDown(const engine::PointerEventData&) {
  if (PopUpPrompt* prompt = parentPrompt.Get()) prompt->PointerPressed(this);
}

void PopUpButton::OnPointerExit(const engine::PointerEventData&) {
  // The prompt's selectedButton is not touched, so a later confirm can bring the highlight back to
  // the button it still points at.
  if (PopUpPrompt* prompt = parentPrompt.Get(); prompt && prompt->IsInFocus()) Unselect();
}

}  // namespace fennow::UI
