#include "src/ui/modal_horizontal_list_arrow.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "src/ui/modal_horizontal_list_component.h"

namespace fennow::UI {

void ModalHorizontalListArrow::Start() {
  engine::Transform* up = transform()->parent();
  if (up && up->parent()) parentList = up->parent()->gameObject()->GetComponent<ModalHorizontalListComponent>();
  if (!parentList) engine::Log::Warning("[ModalHorizontalListArrow] No option list two levels above " + gameObject()->name);
}

void ModalHorizontalListArrow::OnPointerDown(const engine::PointerEventData&) {
  if (!parentList) return;
  parentList->MoveOption(arrow == ArrowType::Left ? -1 : 1);
}

}  // namespace fennow::UI
