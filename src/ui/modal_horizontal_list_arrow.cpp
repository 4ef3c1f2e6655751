/*
 * Turns a press on an arrow into one step of the option list two parents up.
 */
#include "src/ui/modal_horizontal_list_arrow.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "src/ui/modal_horizontal_list_component.h"

namespace fennow::UI {

ModalHorizontalListComponent* ModalHorizontalListArrow::FindList() {
  // Only a successful search is kept; after a failed one the next call looks again.
  if (parentList) return parentList;
  engine::Transform* up = transform()->parent();
  if (up && up->parent()) parentList = up->parent()->gameObject()->GetComponent<ModalHorizontalListComponent>();
  return parentList;
}

void ModalHorizontalListArrow::Start() {
  if (!FindList())
    engine::Log::Warning("[ModalHorizontalListArrow] No option list two levels above " + gameObject()->name);
}

void ModalHorizontalListArrow::OnPointerDown(const engine::PointerEventData&) {
  // The list's own window check covers its arrows too, so a press while that window is out of
  // focus changes nothing.
  if (!FindList() || !parentList->TakesPointer()) return;
  parentList->MoveOption(arrow == ArrowType::Left ? -1 : 1);
}

}  // namespace fennow::UI
