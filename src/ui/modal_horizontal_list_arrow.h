#pragma once
// ModalHorizontalListArrow: the left or right arrow of an option list; a press steps the list.

#include "engine/object/component.h"

namespace fennow::UI {

class ModalHorizontalListComponent;

class ModalHorizontalListArrow : public engine::Component {
 public:
  enum class ArrowType : int { Left = 0, Right = 1 };
  ArrowType arrow = ArrowType::Left;
  ModalHorizontalListComponent* parentList = nullptr;

  void Start() override;
  // The list two levels up; also looked up on the first press, since the list may switch its
  // arrows off before they ever start.
  ModalHorizontalListComponent* FindList();
  void OnPointerDown(const engine::PointerEventData&) override;
};

}  // namespace fennow::UI
