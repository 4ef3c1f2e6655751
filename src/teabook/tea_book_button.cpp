/*
 * Turns pointer presses into a held flag and an event, ignoring presses while the sprite is
 * missing or fully transparent. A release clears the flag whatever the sprite's state.
 */
#include "src/teabook/tea_book_button.h"

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace fennow::TeaBook {

void TeaBookButton::Awake() { sprite = gameObject()->GetComponent<engine::SpriteRenderer>(); }

void TeaBookButton::OnPointerDown(const engine::PointerEventData&) {
  if (!sprite || sprite->color.a <= 0) return;
  IsDown = true;
  OnMouseDownEvent.Invoke();
}

void TeaBookButton::OnPointerUp(const engine::PointerEventData&) { IsDown = false; }

}  // namespace fennow::TeaBook
