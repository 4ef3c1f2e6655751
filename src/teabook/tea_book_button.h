#pragma once
// TeaBookButton: a clickable sprite of the book (the on-screen close, arrows). Pressed while its
// sprite shows: IsDown and OnMouseDownEvent; released: not down.

#include "engine/object/component.h"
#include "engine/scene/scene_event.h"

namespace engine {
class SpriteRenderer;
}

namespace fennow::TeaBook {

class TeaBookButton : public engine::Component {
 public:
  bool IsDown = false;
  engine::SceneEvent OnMouseDownEvent;

  void Awake() override;
  void OnPointerDown(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override;
  void OnDisable() override { IsDown = false; }

 private:
  engine::SpriteRenderer* sprite = nullptr;
};

}  // namespace fennow::TeaBook
